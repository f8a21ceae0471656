/*
 * Fills one mission row from the preference store and handles its claim. SetMissionID loads the
 * stored values, picks the tier's target and reward, and redraws the labels, badge and bar.
 * GetReward credits the store rather than the row's own fields, then runs SetMissionID again to
 * move the row to its next tier.
 */
#include "retention/MissionItem.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "retention/MissionManager.h"
#include "retention/MissionRewardAnime.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerLevel.h"
#include "shell/DataManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

void SetLabel(engine::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string WithTarget(std::string text, int target) {
    const std::string placeholder = "{0}", value = std::to_string(target);
    // The search resumes after the inserted number, so replaced text is not scanned again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

void SetMissionPoint(bool shown) {
    if (shown)
        MainUIManager::Get().ShowMissionPoint();
    else
        MainUIManager::Get().HideMissionPoint();
}

}  // namespace

void MissionItem::Awake() {
    if (auto* button = rewardBtn ? rewardBtn->GetComponent<engine::Button>() : nullptr)
        button->onClick = [this] { GetReward(); };
}

// Points the copied row at its own child objects instead of the template's; a new child pointer
// needs a line here too.
void MissionItem::OnCloned(const engine::CloneMap& map) {
    map.Remap(missionIcon);
    map.Remap(Bar);
    map.Remap(gemNumTxt);
    map.Remap(missionLable);
    map.Remap(missionNumLable);
    icon1 = map.Map(icon1);
    icon2 = map.Map(icon2);
    icon3 = map.Map(icon3);
    rewardBtn = map.Map(rewardBtn);
}

void MissionItem::SetMissionID(int i) {
    if (!MissionData::IsValidIndex(i)) {
        scene().log().Error("MissionItem: no mission " + std::to_string(i));
        return;
    }
    MID = i;
    // Reads MID, so it has to follow the assignment above and precede the use of missionInts
    // below.
    SetInts();
    const engine::Preferences& prefs = *scene().services().prefs;
    Mlv = MissionData::GetLevel(prefs, i);
    MRlv = MissionData::GetRewardLevel(prefs, i);
    MNum = MissionData::GetBalance(prefs, i);
    // The tables are indexed by the reward level; a damaged store cannot reach past them.
    const int tier = MRlv < 0 ? 0 : (MRlv > kLastRewardLevel ? kLastRewardLevel : MRlv);
    MRubyNum = MissionData::missionGems[tier];
    MTag = missionInts[tier];
    const MissionManager& missions = MissionManager::Get();
    SetLabel(missionLable, WithTarget(missions.MissionText(i), MTag));
    SetLabel(missionNumLable, std::to_string(MNum));
    SetLabel(gemNumTxt, std::to_string(MRubyNum));
    SetIcon();
    SetBar(MNum, MTag);
}

void MissionItem::SetInts() { missionInts = MissionData::Targets(MID); }

// Levels 0 and 1 show the first badge, 2 to 4 the second, a finished mission the third.
void MissionItem::SetIcon() {
    engine::SetShown(icon1, Mlv < 2);
    engine::SetShown(icon2, Mlv >= 2 && Mlv < kFinishedLevel);
    engine::SetShown(icon3, Mlv >= kFinishedLevel);
}

// MRlv stops at the last tier while Mlv counts one claim more. That extra step lets the last tier
// be claimed once, after which both limits are reached and the row stays closed.
bool MissionItem::CanClaim() const {
    return IsComplete() && (MRlv < kLastRewardLevel || Mlv < kFinishedLevel);
}

void MissionItem::SetBar(int Num, int Max) {
    // Whole-number division tests for Num reaching Max: 24 / 25 is 0, 60 / 25 is 2. Checking Max
    // first keeps a zero target out of that division.
    const bool complete = Max > 0 && Num / Max != 0;
    if (Bar) Bar->SetValue(complete ? 1.0f : static_cast<float>(Num) / static_cast<float>(Max));
    engine::SetShown(rewardBtn, complete && CanClaim());
    if (complete && MRlv < kLastRewardLevel) SetMissionPoint(true);
}

void MissionItem::GetReward() {
    if (!CanClaim()) return;  // a tap that arrives after the row moved on
    engine::SetShown(rewardBtn, false);
    // Cleared before the row is reloaded, because SetBar switches the marker on again when the
    // next tier is already met.
    SetMissionPoint(false);
    const int reward = MRubyNum;
    const int points = Mlv;  // the level before this claim
    GameDataManager& data = GameDataManager::Get();
    {
        // The rubies, the tier they pay for and the experience are one save: a kill at any
        // moment leaves either none or all of them.
        GameDataManager::SaveBatch claim(data);
        engine::Preferences& prefs = *scene().services().prefs;
        data.AddRubies(reward);
        if (MRlv < kLastRewardLevel) MissionData::CreditRewardLevel(prefs, MID, 1);
        if (Mlv < kFinishedLevel) MissionData::CreditLevel(prefs, MID, 1);
        PlayerLevel::Get().UpdateProgress(points);
    }
    MissionRewardAnime::Get().UIShow(reward);
    // The balance is not spent by a claim, so progress carries over: mission 0 with 60 counted
    // goes from a target of 25 to 50 and can be claimed again straight away.
    SetMissionID(MID);
    // MRlv has been reloaded by now, so the upload names the tier after the claim.
    Plus::DataManager::Get().DataUpload("MID" + std::to_string(MID) + "MRlv" +
                                        std::to_string(MRlv));
}

}  // namespace Quillmoor::Zarvok
