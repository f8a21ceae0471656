/*
 * Holds the table of play profiles, built once on the first call, and finds one by exact name,
 * handing back a copy, or nothing for an unknown name.
 */
#include "app/balance/PlayProfile.h"

namespace Quillmoor::Zarvok {

const std::vector<PlayProfile>& PlayProfiles() {
    // Each session is a start hour and a length in minutes: {12.5, 10} runs from 12:30 to 12:40.
    static const std::vector<PlayProfile> profiles{
        {"active", "one long session of three hours a day", {{9, 180}}},
        {"casual", "four 10-minute sessions a day", {{8, 10}, {12.5, 10}, {18, 10}, {21.5, 10}}},
        {"idle", "two 2-minute sessions a day", {{9, 2}, {21, 2}}},
    };
    return profiles;
}

std::optional<PlayProfile> FindPlayProfile(std::string_view name) {
    for (const PlayProfile& profile : PlayProfiles())
        if (profile.name == name) return profile;
    return std::nullopt;
}

}  // namespace Quillmoor::Zarvok
