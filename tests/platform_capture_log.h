/*
 * Keeps info and error lines in two separate lists, in the order they were logged, so a test can
 * search the errors for a fragment after the calls it checks.
 */
#pragma once
// A log that keeps its lines, for the engine-layer tests.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace zarvok_test {

class CaptureLog final : public engine::Log {
public:
    // The line is copied into a string, since the view's text may be gone after the call.
    void Info(std::string_view line) override { infos.emplace_back(line); }
    void Error(std::string_view line) override { errors.emplace_back(line); }
    bool ErrorContains(std::string_view fragment) const {
        for (const auto& line : errors) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> infos, errors;
};

}  // namespace zarvok_test
