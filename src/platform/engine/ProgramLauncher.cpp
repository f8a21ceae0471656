/*
 * Spawns a helper program with posix_spawnp from a ready argument vector and keeps its pid, so
 * that a later Start or the destructor can collect the child once it has ended.
 */
#include "platform/engine/ProgramLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace engine {

ProgramLauncher::~ProgramLauncher() { ReapEnded(); }

void ProgramLauncher::ReapEnded() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so only such a pid stays listed;
    // neither Start nor the destructor waits for it.
    std::erase_if(running_, [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;  // ended, or no longer ours
    });
}

bool ProgramLauncher::Start(const std::string& program, const std::vector<std::string>& arguments,
                            std::string& error) {
    ReapEnded();
    // argv points into these strings, so the list must be complete before the pointers are taken
    // and must outlive the spawn.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int result =
        posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (result != 0) {
        error = program + ": " + std::strerror(result);
        return false;
    }
    running_.push_back(child);
    return true;
}

}  // namespace engine
