#pragma once
// Starts a helper program of the desktop (a URL opener, a timer service) with an argument list:
// no shell sees the arguments, so nothing in them is interpreted. The program runs on its own;
// the ones that have ended are reaped at the next start and when the launcher goes.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

class ProgramLauncher {
public:
    ProgramLauncher() = default;
    ~ProgramLauncher();
    ProgramLauncher(const ProgramLauncher&) = delete;
    ProgramLauncher& operator=(const ProgramLauncher&) = delete;

    // Starts `program` (looked up in PATH when it has no slash) with `arguments` after its name,
    // its input and output on /dev/null. False with `error` set when it could not be started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               std::string& error);

private:
    void ReapEnded();
    std::vector<pid_t> running_;
};

}  // namespace engine
