#pragma once
// One row of the mission list: the mission's description with its current target, the lifetime
// counter, a bar towards the target, the ruby reward of the tier and its badge. A complete tier
// shows the claim control; the claim pays the rubies and advances the tier in one save, then the
// reward window shows them. The counter never resets, so a counter far past its target lets the
// tiers be claimed one after another.
#include <array>

#include "platform/engine/Component.h"
#include "retention/MissionData.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class MissionItem : public engine::Behaviour<MissionItem> {
public:
    // Scene data (inside the row, so a copy points at its own parts).
    engine::Image* missionIcon = nullptr;
    engine::GameObject* icon1 = nullptr;  // badges: first tiers, later tiers, finished
    engine::GameObject* icon2 = nullptr;
    engine::GameObject* icon3 = nullptr;
    engine::GameObject* rewardBtn = nullptr;
    engine::Slider* Bar = nullptr;
    engine::Text* gemNumTxt = nullptr;
    engine::Text* missionLable = nullptr;
    engine::Text* missionNumLable = nullptr;

    int MID = 0;       // mission index
    int Mlv = 0;       // claims made, 0 … 5
    int MRlv = 0;      // reward level (tier), 0 … 4
    int MRubyNum = 0;  // rubies of the current tier
    int MNum = 0;      // the counter
    int MTag = 0;      // target of the current tier
    std::array<int, MissionData::kTierCount> missionInts{};

    void Awake() override;  // the claim control claims this row
    void OnCloned(const engine::CloneMap& map) override;

    // Fills the row for mission i from the store.
    void SetMissionID(int i);
    void SetInts();
    void SetIcon();
    void SetBar(int Num, int Max);
    // The claim control.
    void GetReward();

    bool IsComplete() const { return MTag > 0 && MNum / MTag != 0; }
    // Complete and not finished: the claim control is offered.
    bool CanClaim() const;

    static constexpr int kFinishedLevel = 5;
    static constexpr int kLastRewardLevel = MissionData::kTierCount - 1;
};

}  // namespace Quillmoor::Zarvok
