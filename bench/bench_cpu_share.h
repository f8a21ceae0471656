#pragma once
// The process's CPU time against the wall clock, for the benchmarks that compare the client's CPU
// in two states of its window, and the window events a window manager would send to change it.
#include <SDL2/SDL.h>

#include <ctime>

namespace zarvok_bench {

struct Reading {
    double cpuSeconds = 0, wallSeconds = 0;
};

// All threads of the process: the game, SDL's audio and timers.
inline Reading Now() {
    timespec cpu{}, wall{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    clock_gettime(CLOCK_MONOTONIC, &wall);
    return {cpu.tv_sec + cpu.tv_nsec * 1e-9, wall.tv_sec + wall.tv_nsec * 1e-9};
}

// Share of one core used between the two readings.
inline double CpuShare(const Reading& from, const Reading& to) {
    return (to.cpuSeconds - from.cpuSeconds) / (to.wallSeconds - from.wallSeconds);
}

inline void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = what;
    SDL_PushEvent(&event);
}

}  // namespace zarvok_bench
