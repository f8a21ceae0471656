/*
 * Builds command lines for systemd-run and systemctl and waits for each through RunProgram. Find
 * checks the session and the tools first; the constructor then asks systemd-run for its version
 * once, and StartArguments picks its way of protecting "$" by that answer. No started timer is
 * remembered here: the unit name, made of prefix and number, is the only link, so StopAll works by
 * pattern and also reaches timers of an earlier run with the same prefix.
 */
#include "platform/desktop/ReminderTimers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/ProgramRun.h"

namespace engine::sdl {

namespace {

// From this version on systemd-run takes --expand-environment=no; before it, every command's
// "$" is expanded by the manager and only "$$" stands for itself.
constexpr int kFirstVersionWithExpandSwitch = 254;

// The answer 0, for a failed call or unexpected output, compares as older than any real version,
// so StartArguments then doubles the dollars.
int VersionOf(const std::filesystem::path& systemdRun) {
    std::string output;
    if (RunProgram(systemdRun, {"--version"}, &output) != 0) return 0;
    int version = 0;
    return std::sscanf(output.c_str(), "systemd %d", &version) == 1 ? version : 0;
}

// "$5" becomes "$$5", which the manager turns back into "$5".
std::string DoubledDollars(const std::string& text) {
    std::string doubled;
    for (char c : text) {
        doubled += c;
        if (c == '$') doubled += '$';
    }
    return doubled;
}

}  // namespace

std::optional<ReminderTimers> ReminderTimers::Find(const std::string& unitPrefix) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return std::nullopt;
    // With an error code passed in, a path that cannot be examined gives false instead of an
    // exception.
    std::error_code error;
    if (!std::filesystem::is_socket(std::filesystem::path(runtime) / "systemd" / "private", error))
        return std::nullopt;
    auto run = FindProgram("systemd-run");
    auto control = FindProgram("systemctl");
    auto show = FindProgram("notify-send");
    if (!run || !control || !show) return std::nullopt;
    return ReminderTimers({*run, *control, *show}, unitPrefix);
}

std::string ReminderTimers::UnitPrefixFor(const std::filesystem::path& dataFolder) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same folder gives the same name every run
    for (unsigned char c : dataFolder.string()) hash = (hash ^ c) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return std::string("zarvok-reminder-") + hex + "-";
}

// version_ is declared after programs_, so VersionOf reads the member already filled; the
// parameter has been moved from by then.
ReminderTimers::ReminderTimers(Programs programs, std::string unitPrefix)
    : programs_(std::move(programs)),
      unitPrefix_(std::move(unitPrefix)),
      version_(VersionOf(programs_.systemdRun)) {}

std::vector<std::string> ReminderTimers::StartArguments(int number, double seconds,
                                                        const std::string& title,
                                                        const std::string& text) const {
    // 90.6 seconds become 91; 0.2 rounds to 0 and is raised to 1, as are negative delays.
    const long wholeSeconds = std::max(1L, std::lround(seconds));
    std::vector<std::string> arguments = {
        "--user",
        "--quiet",
        "--collect",
        "--unit=" + unitPrefix_ + std::to_string(number),
        "--on-active=" + std::to_string(wholeSeconds) + "s",
        "--timer-property=AccuracySec=1s",
    };
    const bool canSwitchOff = version_ >= kFirstVersionWithExpandSwitch;
    if (canSwitchOff) arguments.push_back("--expand-environment=no");
    const auto literal = [canSwitchOff](const std::string& s) {
        return canSwitchOff ? s : DoubledDollars(s);
    };
    // The first "--" ends the options of systemd-run, the second those of notify-send, so a title
    // that begins with a dash stays text.
    arguments.insert(arguments.end(), {"--", programs_.notifySend.string(), "--app-name=Zarvok",
                                       "--", literal(title), literal(text)});
    return arguments;
}

bool ReminderTimers::Start(int number, double seconds, const std::string& title,
                           const std::string& text) {
    return RunProgram(programs_.systemdRun, StartArguments(number, seconds, title, text)) == 0;
}

// No shell expands the "*"; systemctl itself matches it against the unit names.
void ReminderTimers::StopAll() {
    RunProgram(programs_.systemctl, {"--user", "--quiet", "stop", unitPrefix_ + "*.timer"});
}

}  // namespace engine::sdl
