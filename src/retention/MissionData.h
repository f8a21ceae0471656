#pragma once
// The seven standing missions: their target and reward tables and the per-mission values kept in
// the preference store under "missionNum", "missionLv" and "missionRLv" followed by the index.
#include <array>

namespace engine {
class Preferences;
}

namespace Quillmoor::Zarvok {

class MissionData {
public:
    static constexpr int kMissionCount = 7;
    static constexpr int kTierCount = 5;

    static const std::array<int, kTierCount> missionGems;  // rubies by reward level
    // Targets of mission i by reward level.
    static const std::array<int, kTierCount>& Targets(int index);

    // Progress counter: all counted actions since the first start. The caller commits the store.
    static int GetBalance(const engine::Preferences& prefs, int index);
    static void SetBalance(engine::Preferences& prefs, int index, int value);
    static void CreditBalance(engine::Preferences& prefs, int index, int value);
    // Mission level: claims made, 0 … 5.
    static int GetLevel(const engine::Preferences& prefs, int index);
    static void SetLevel(engine::Preferences& prefs, int index, int value);
    static void CreditLevel(engine::Preferences& prefs, int index, int value);
    // Reward level (tier), 0 … 4.
    static int GetRewardLevel(const engine::Preferences& prefs, int index);
    static void SetRewardLevel(engine::Preferences& prefs, int index, int value);
    static void CreditRewardLevel(engine::Preferences& prefs, int index, int value);

    static bool IsValidIndex(int index) { return index >= 0 && index < kMissionCount; }
};

}  // namespace Quillmoor::Zarvok
