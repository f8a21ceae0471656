#pragma once
// The seven standing missions: their target and reward tables and the per-mission values kept in
// the preference store.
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

    // The three values kept per mission, each under its key prefix followed by the index. The
    // caller commits the store.
    enum class Value {
        Balance,      // "missionNum": all counted actions since the first start
        Level,        // "missionLv": claims made, 0 … 5
        RewardLevel,  // "missionRLv": reward level (tier), 0 … 4
    };
    using Prefs = engine::Preferences;
    static int Get(const Prefs& prefs, Value value, int index);
    static void Set(Prefs& prefs, Value value, int index, int amount);
    // Adds, held within the key's stored range.
    static void Credit(Prefs& prefs, Value value, int index, int amount);

    // The names the game calls.
    static int GetBalance(const Prefs& p, int i) { return Get(p, Value::Balance, i); }
    static void SetBalance(Prefs& p, int i, int v) { Set(p, Value::Balance, i, v); }
    static void CreditBalance(Prefs& p, int i, int v) { Credit(p, Value::Balance, i, v); }
    static int GetLevel(const Prefs& p, int i) { return Get(p, Value::Level, i); }
    static void SetLevel(Prefs& p, int i, int v) { Set(p, Value::Level, i, v); }
    static void CreditLevel(Prefs& p, int i, int v) { Credit(p, Value::Level, i, v); }
    static int GetRewardLevel(const Prefs& p, int i) { return Get(p, Value::RewardLevel, i); }
    static void SetRewardLevel(Prefs& p, int i, int v) { Set(p, Value::RewardLevel, i, v); }
    static void CreditRewardLevel(Prefs& p, int i, int v) { Credit(p, Value::RewardLevel, i, v); }

    static bool IsValidIndex(int index) { return index >= 0 && index < kMissionCount; }
};

}  // namespace Quillmoor::Zarvok
