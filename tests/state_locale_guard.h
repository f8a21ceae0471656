#pragma once
// Switches the C locale for one test and restores the previous one afterwards.
#include <clocale>
#include <string>

namespace Quillmoor::Zarvok::testing {

class LocaleGuard {
public:
    explicit LocaleGuard(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleGuard() { std::setlocale(LC_ALL, previous_.c_str()); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

// The comma-decimal locale of the tests (Debian package locales-all).
inline constexpr const char* kCommaDecimalLocale = "de_DE.UTF-8";

}  // namespace Quillmoor::Zarvok::testing
