#pragma once
// Reminders that must outlive the game: each becomes a transient timer of the user's service
// manager (systemd --user), which shows it through notify-send when it comes due, whether or not
// the game still runs. Every timer of one data folder shares a name prefix, so the next start
// stops all of them with one call. The title and text go to the programs as single arguments,
// never through a shell; the one thing the service manager itself would read in them, "$", is
// neutralised.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

class ReminderTimers {
public:
    struct Programs {
        std::filesystem::path systemdRun, systemctl, notifySend;
    };

    // The user's service manager when one runs for this session (its private socket exists in
    // XDG_RUNTIME_DIR) and the three programs are on PATH; nothing otherwise.
    static std::optional<ReminderTimers> Find(const std::string& unitPrefix);
    // "zarvok-reminder-" and a short fingerprint of the data folder.
    static std::string UnitPrefixFor(const std::filesystem::path& dataFolder);

    ReminderTimers(Programs programs, std::string unitPrefix);

    // A timer `seconds` from now (at least one second); false when the manager refused it.
    bool Start(int number, double seconds, const std::string& title, const std::string& text);
    // Stops every timer of this prefix that is still waiting.
    void StopAll();

    // The arguments Start passes to systemd-run.
    std::vector<std::string> StartArguments(int number, double seconds, const std::string& title,
                                            const std::string& text) const;

private:
    Programs programs_;
    std::string unitPrefix_;
    int version_ = 0;  // of systemd-run; 0 when it did not say
};

}  // namespace engine::sdl
