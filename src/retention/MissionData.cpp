/*
 * Holds the mission tables and builds the preference key shared by reads, writes and credits, so
 * the three cannot disagree on where a value lives.
 */
#include "retention/MissionData.h"

#include <string>

#include "platform/engine/Preferences.h"
#include "state/StoredKeyRules.h"

namespace Quillmoor::Zarvok {

const std::array<int, MissionData::kTierCount> MissionData::missionGems{10, 20, 30, 40, 50};

namespace {

using Tiers = std::array<int, MissionData::kTierCount>;
// One row per mission, one column per reward level: mission 1 at level 2 needs 25.
const std::array<Tiers, MissionData::kMissionCount> kTargets{{
    {25, 50, 100, 200, 350},
    {5, 15, 25, 35, 45},
    {20, 50, 75, 105, 150},
    {50, 100, 150, 250, 500},
    {15, 30, 50, 75, 100},
    {3, 5, 7, 14, 30},
    {5, 15, 30, 45, 60},
}};

// The enum value indexes the prefixes, so both must keep the same order; RewardLevel of mission 3
// gives "missionRLv3".
std::string Key(MissionData::Value value, int index) {
    constexpr const char* kPrefixes[] = {"missionNum", "missionLv", "missionRLv"};
    return kPrefixes[static_cast<int>(value)] + std::to_string(index);
}

}  // namespace

const std::array<int, MissionData::kTierCount>& MissionData::Targets(int index) {
    return kTargets.at(index);
}

// A key not yet stored reads as 0, the start of every mission.
int MissionData::Get(const engine::Preferences& prefs, Value value, int index) {
    return prefs.GetInt(Key(value, index), 0);
}

void MissionData::Set(engine::Preferences& prefs, Value value, int index, int amount) {
    prefs.SetInt(Key(value, index), amount);
}

void MissionData::Credit(engine::Preferences& prefs, Value value, int index, int amount) {
    CreditStoredInt(prefs, Key(value, index), amount);
}

}  // namespace Quillmoor::Zarvok
