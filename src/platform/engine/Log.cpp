/*
 * Sends log lines to the console or keeps them in one list per kind, where Contains searches them.
 */
#include "Log.h"

#include <iostream>

namespace engine {

void ConsoleLog::Info(std::string_view line) { std::cout << line << '\n'; }

void ConsoleLog::Error(std::string_view line) { std::cerr << line << std::endl; }

void ConsoleLog::Debug(std::string_view line) {
    if (verbose_) std::cout << line << '\n';
}

void RecordingLog::Info(std::string_view line) {
    // Kept whether or not it is echoed, so a silent run can still be searched.
    infos_.emplace_back(line);
    if (echo_) std::cout << line << '\n';
}

void RecordingLog::Error(std::string_view line) {
    errors_.emplace_back(line);
    if (echo_) std::cerr << line << std::endl;
}

void RecordingLog::Debug(std::string_view line) {
    debugs_.emplace_back(line);
    if (echoDebug_) std::cout << line << '\n';
}

// The fragment has to lie within a single line, and case counts.
bool RecordingLog::Contains(std::string_view fragment) const {
    for (const auto* lines : {&infos_, &errors_, &debugs_})
        for (const auto& line : *lines)
            if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
