#include "retention/MissionData.h"

#include <string>

#include "platform/engine/Preferences.h"
#include "state/StoredKeyRules.h"

namespace Quillmoor::Zarvok {

const std::array<int, MissionData::kTierCount> MissionData::missionGems{10, 20, 30, 40, 50};

namespace {

using Tiers = std::array<int, MissionData::kTierCount>;
const std::array<Tiers, MissionData::kMissionCount> kTargets{{
    {25, 50, 100, 200, 350},
    {5, 15, 25, 35, 45},
    {20, 50, 75, 105, 150},
    {50, 100, 150, 250, 500},
    {15, 30, 50, 75, 100},
    {3, 5, 7, 14, 30},
    {5, 15, 30, 45, 60},
}};

std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }

constexpr const char* kBalance = "missionNum";
constexpr const char* kLevel = "missionLv";
constexpr const char* kRewardLevel = "missionRLv";

}  // namespace

const std::array<int, MissionData::kTierCount>& MissionData::Targets(int index) {
    return kTargets.at(index);
}

int MissionData::GetBalance(const engine::Preferences& prefs, int index) {
    return prefs.GetInt(Key(kBalance, index), 0);
}

void MissionData::SetBalance(engine::Preferences& prefs, int index, int value) {
    prefs.SetInt(Key(kBalance, index), value);
}

void MissionData::CreditBalance(engine::Preferences& prefs, int index, int value) {
    CreditStoredInt(prefs, Key(kBalance, index), value);
}

int MissionData::GetLevel(const engine::Preferences& prefs, int index) {
    return prefs.GetInt(Key(kLevel, index), 0);
}

void MissionData::SetLevel(engine::Preferences& prefs, int index, int value) {
    prefs.SetInt(Key(kLevel, index), value);
}

void MissionData::CreditLevel(engine::Preferences& prefs, int index, int value) {
    CreditStoredInt(prefs, Key(kLevel, index), value);
}

int MissionData::GetRewardLevel(const engine::Preferences& prefs, int index) {
    return prefs.GetInt(Key(kRewardLevel, index), 0);
}

void MissionData::SetRewardLevel(engine::Preferences& prefs, int index, int value) {
    prefs.SetInt(Key(kRewardLevel, index), value);
}

void MissionData::CreditRewardLevel(engine::Preferences& prefs, int index, int value) {
    CreditStoredInt(prefs, Key(kRewardLevel, index), value);
}

}  // namespace Quillmoor::Zarvok
