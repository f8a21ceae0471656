/*
 * Starts the executable as a child process with a merged environment, waits for it to end and
 * returns its exit code with both output streams. The streams go through game.out and game.err in
 * the caller's folder, which each run truncates, so runs that overlap in time need separate
 * folders.
 */
#pragma once
// Runs the built game executable as a player would start it, with extra environment variables,
// and collects its exit code and output.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace zarvok_test {

// exitCode stays -1 when the process could not be started.
struct GameRun {
    int exitCode = -1;
    std::string out, err;
};

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `outputDir` receives the two output files. An environment value of "" removes the variable.
inline GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
                       const std::map<std::string, std::string>& environment = {}) {
    std::vector<std::string> env;
    // Inherited variables that the caller names are left out here, so the new value added below is
    // the only one.
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        if (!environment.contains(line.substr(0, line.find('=')))) env.push_back(line);
    }
    for (const auto& [name, value] : environment)
        if (!value.empty()) env.push_back(name + "=" + value);
    std::vector<std::string> argv{ZARVOK_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    // posix_spawn takes null-terminated pointer arrays. The pointers lead into the strings of argv
    // and env, so neither vector may change before the spawn.
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& text : texts) out.push_back(text.data());
        out.push_back(nullptr);
        return out;
    };
    auto argvPointers = pointers(argv);
    auto envPointers = pointers(env);
    const auto outPath = outputDir / "game.out", errPath = outputDir / "game.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    GameRun run;
    if (posix_spawn(&child, argvPointers[0], &actions, nullptr, argvPointers.data(),
                    envPointers.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A game killed by a signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives
        // 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
}

}  // namespace zarvok_test
