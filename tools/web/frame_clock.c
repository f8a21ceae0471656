// Counts the frames a native SDL2 program shows, from outside it: loaded with LD_PRELOAD, it wraps
// SDL_RenderPresent and keeps each call's time in the file named by ZARVOK_FRAME_CLOCK, which the
// measuring script reads while the program runs (tools/web/measure_frames.mjs). The program
// carries no measuring code, as the browser's page carries none.
//
// The file: a 64-bit count of the frames shown, then a ring of kSlots times (CLOCK_MONOTONIC, in
// seconds, as doubles); frame n's time is in slot n % kSlots. All little-endian, as the host.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

enum { kSlots = 1 << 16 };  // 18 minutes at 60 frames a second

struct FrameLog {
    volatile uint64_t count;
    double times[kSlots];
};

static struct FrameLog* OpenLog(void) {
    const char* path = getenv("ZARVOK_FRAME_CLOCK");
    if (path == NULL) return NULL;
    const int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, sizeof(struct FrameLog)) != 0) {
        perror("frame_clock: ZARVOK_FRAME_CLOCK");
        return NULL;
    }
    void* mapped = mmap(NULL, sizeof(struct FrameLog), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return mapped == MAP_FAILED ? NULL : mapped;
}

void SDL_RenderPresent(void* renderer) {
    static void (*present)(void*);
    static struct FrameLog* log;
    if (present == NULL) {
        present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
        log = OpenLog();
    }
    if (log != NULL) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        log->times[log->count % kSlots] = (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
        __atomic_store_n(&log->count, log->count + 1, __ATOMIC_RELEASE);
    }
    present(renderer);
}
