/*
 * Finds an executable along PATH and runs a program to its end. RunProgram blocks its caller: it
 * drains the captured output to end of file before it waits for the exit status, so a child that
 * prints more than the pipe holds cannot stall both sides. posix_spawn does no PATH search, so the
 * program has to come as a path, such as FindProgram returns.
 */
#include "platform/desktop/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace engine::sdl {

// A name with a slash is refused, and empty PATH entries are skipped: "/usr/bin::/bin" tries two
// folders, in that order.
std::optional<std::filesystem::path> FindProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    std::string_view folders = path;
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        if (!folder.empty()) {
            const std::filesystem::path candidate = std::filesystem::path(folder) / name;
            if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
                return candidate;
        }
        if (colon == std::string_view::npos) return std::nullopt;
        folders.remove_prefix(colon + 1);
    }
}

int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               std::string* output) {
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    // These pointers reach into texts, which must not change again before the spawn.
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    int pipe[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the child; the copy dup2 puts on its standard
    // output lacks that flag and stays open.
    if (output != nullptr && ::pipe2(pipe, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output != nullptr) posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to close before the reading, or read would never report end
    // of file.
    if (output != nullptr) {
        ::close(pipe[1]);
        char buffer[512];
        for (ssize_t got; started == 0 && (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
            if (got > 0)
                output->append(buffer, static_cast<std::size_t>(got));
            else if (errno != EINTR)
                break;
        }
        ::close(pipe[0]);
    }
    if (started != 0) return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine::sdl
