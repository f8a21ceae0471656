#pragma once
// How a kind of player spends a day with the game: sessions at set times of day, each a stretch of
// play after which the player quits. Between sessions the game is closed, so offline earnings and
// the daily reward come into play as they do for real people.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor::Zarvok {

struct PlaySession {
    double startHour = 0;  // hour of the day the player opens the game (0..24)
    double minutes = 0;    // how long they play before quitting
};

struct PlayProfile {
    std::string name;
    std::string description;
    std::vector<PlaySession> day;  // in order of the day, not overlapping
};

// "active" (one long session), "casual" (four 10-minute sessions), "idle" (two 2-minute ones).
const std::vector<PlayProfile>& PlayProfiles();
std::optional<PlayProfile> FindPlayProfile(std::string_view name);

}  // namespace Quillmoor::Zarvok
