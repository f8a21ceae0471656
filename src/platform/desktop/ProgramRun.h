#pragma once
// Runs another program of the desktop the safe way: found on PATH, started with posix_spawn and
// an argument list, so no shell ever reads the arguments (texts from data pass through exactly as
// they are). Its standard input is empty; its output may be captured.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// The program `name` in the folders of PATH, when one there can be run.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

// Runs `program` with `arguments` and waits for it; its exit code, or -1 when it could not be
// started or did not exit on its own. `output`, when given, receives what it printed.
int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               std::string* output = nullptr);

}  // namespace engine::sdl
