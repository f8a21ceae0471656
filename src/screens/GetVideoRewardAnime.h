#pragma once
// A short self-closing celebration of a reward already credited: it pops the reward's icon and
// count, a title and two lines, sends flying icons to the HUD and closes itself after 3.3 s. It
// grants nothing itself (the receiver of the reward credits it at once, so a quit while the
// window runs loses nothing) and has no buttons.
//   Mode 0 doubled offline coins (count "x N", set by the caller), 1 free rubies ("x 5"),
//   2 free boost ("+Ns", N = PuzzleID), 3 doubled bonus, 4 full extra box, 5 mission reward paid
//   twice (count "x N", set by the caller).
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class GetVideoRewardAnime : public engine::SingleInstance<GetVideoRewardAnime> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* title = nullptr;
    engine::GameObject* detailTxt1 = nullptr;
    engine::GameObject* detailTxt2 = nullptr;
    engine::Text* rewardCountTxt = nullptr;
    engine::GameObject* coinIcon = nullptr;
    engine::GameObject* speedIcon = nullptr;
    engine::GameObject* rubyIcon = nullptr;
    engine::GameObject* pointIcon = nullptr;
    engine::GameObject* rewardImg = nullptr;
    engine::GameObject* lightImg = nullptr;
    void RequiredReferences(engine::References& refs) const override;

    int VideoMode = 0;
    bool isIcon = false;
    bool hasCount = false;

    // `Num` the mode; `PuzzleID` the count of mode 2 (the boost's seconds), otherwise unused.
    void UIShow(int Num, int PuzzleID);
    // The reward on show was paid with rubies, not watched for: the window thanks nobody for a
    // video and keeps saying what was received until it closes.
    void PaidWithRubies() { byVideo_ = false; }

    static constexpr int kModes = 6;
    static constexpr int kFreeRubies = 5;
    static constexpr float kRunSeconds = 3.3f;
    static constexpr float kEarlyFlightSeconds = 1.85f;

private:
    bool byVideo_ = true;
    void PlayIcon();
    void PlayDetails();
    void PlayTitle();
    void PlayFarewell();
    void Fly(bool early);
    void Close();
};

}  // namespace Quillmoor::Zarvok
