// (c) From launch to the first presented frame, and the peak memory, of the game against a bare
// program on the same libraries that starts them as the game does (the window, the sound device)
// and draws nothing (bare_window): what the game adds to what any program on those libraries
// pays, the sound device's open and close included. Each is launched
// window-less (offscreen video, software renderer, dummy audio) several times; the game starts a
// first run on an empty data folder and quits after its first frame (`--frames 1`), so each time
// covers the launch, that frame and the quit (the game's quit saves). Goal: at most 3 times the
// bare program, for both.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/SdlSession.h"

extern char** environ;

namespace {

constexpr int kLaunches = 7;

struct Launch {
    double ms = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

std::filesystem::path Sibling(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Launch Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    Launch launch;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        launch.ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        launch.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        launch.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&quiet);
    return launch;
}

// The medians of several launches (the first, which fills the disk caches, is not counted).
Launch Median(const std::function<std::vector<std::string>(int)>& arguments) {
    std::vector<double> times, peaks;
    Run(arguments(-1));
    for (int i = 0; i < kLaunches; ++i) {
        const Launch launch = Run(arguments(i));
        if (!launch.ok) return {};
        times.push_back(launch.ms);
        peaks.push_back(launch.peakMegabytes);
    }
    std::ranges::sort(times);
    std::ranges::sort(peaks);
    return {times[kLaunches / 2], peaks[kLaunches / 2], true};
}

void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    engine::sdl::PreferWindowlessDrivers();
    const std::filesystem::path folders =
        std::filesystem::temp_directory_path() / "zarvok-bench-startup";
    Launch game, bare;
    for (auto _ : state) {
        game = Median([&](int i) {
            const auto folder = folders / std::to_string(i);
            std::filesystem::remove_all(folder);
            return std::vector<std::string>{Sibling("zarvok").string(),
                                            "--data-dir",
                                            folder.string(),
                                            "--frames",
                                            "1",
                                            "--start-time",
                                            "2026-03-05T10:00:00",
                                            "--seed",
                                            "1"};
        });
        bare =
            Median([](int) { return std::vector<std::string>{Sibling("bare_window").string()}; });
        state.SetIterationTime(game.ms / 1000);
    }
    std::filesystem::remove_all(folders);
    if (!game.ok || !bare.ok) {
        state.SkipWithError(
            "a launch failed (are zarvok and bare_window built next to this program?)");
        return;
    }
    state.counters["game_ms"] = game.ms;
    state.counters["bare_ms"] = bare.ms;
    state.counters["time_ratio"] = game.ms / bare.ms;
    state.counters["game_peak_MB"] = game.peakMegabytes;
    state.counters["bare_peak_MB"] = bare.peakMegabytes;
    state.counters["memory_ratio"] = game.peakMegabytes / bare.peakMegabytes;
}
BENCHMARK(BM_StartUpAgainstBareWindow)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
