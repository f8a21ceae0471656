/*
 * Plays the celebration for a merge that reached a new axe level. ShowUnlockNewUI checks the
 * index, stops a running animation, fills in pictures and texts, hides what must appear later, and
 * starts six animation parts in parallel on the window's own object. The parts share no signal
 * between them: they line up only through the delays and durations below. The same call reports
 * the new level to the mission, the analytics and the axeLevelShown signal. UIHide closes the
 * window and stops whatever still plays.
 */
#include "board/UnlockNewAxeWindow.h"

#include <string>

#include "board/GameObjectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenSteps.h"
#include "platform/engine/Ui.h"
#include "shell/DataManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

namespace tween = engine::tween;

// The times below count from the opening, and some depend on each other: the copies land at 0.5 s,
// exactly when the new axe and the title appear, so kFlySeconds, kNewAxeAt and kTitleAt have to
// change together.
constexpr int kNewLevelMission = 1;  // mission 1 counts new axe levels
constexpr float kFlySeconds = 0.5f;
constexpr float kStandAt = 0.3f;
constexpr float kStandGrowSeconds = 0.15f;
constexpr float kTitleAt = 0.5f;
constexpr float kTitleGrowSeconds = 0.3f;
constexpr float kNewAxeAt = 0.5f;
constexpr float kNewAxeGrowSeconds = 0.25f;
constexpr float kNewAxeSettleSeconds = 0.15f;
constexpr float kNewAxePeakScale = 1.5f;

void PlaySound(const std::string SoundManager::*clip) {
    SoundManager::Get().playFX(SoundManager::Get().*clip);
}

}  // namespace

// Picks the light's colour band: indexes 0-4 give entry 0, 5-7 entry 1, then a new entry every ten
// from 8 on (8-17 give 2, 48 and 49 give 6), and 50 or more the last entry. A short list caps the
// result: index 28 gives 4, but with four colours entry 3 is used. -1 means there are no colours.
int UnlockNewAxeWindow::LightColorIndex(int axeIndex, int colourCount) {
    if (colourCount <= 0) return -1;
    const int last = colourCount - 1;
    int entry = 0;
    if (axeIndex >= 50)
        entry = last;
    else if (axeIndex >= 5)
        entry = (axeIndex + 2) / 10 + 1;
    return entry < last ? entry : last;
}

void UnlockNewAxeWindow::SetColor(int axeIndex) {
    const int entry = LightColorIndex(axeIndex, static_cast<int>(lightcolor.size()));
    // With an empty colour list the light keeps the colour it has.
    if (lightObj && entry >= 0) lightObj->color = lightcolor[entry];
}

// `index` is the axe that was merged, counted from 0; the new axe is table entry index + 1 and is
// shown to the player as level index + 2. Merging index 0 therefore shows level 2.
void UnlockNewAxeWindow::ShowUnlockNewUI(int index) {
    const auto& table = ConfigManager::Get().axeDataList;
    const int levels = static_cast<int>(table.size());
    // The last axe has no successor, so it is refused here before the table is read at index + 1.
    if (index < 0 || index + 1 >= levels) {
        scene().log().Error("ShowUnlockNewUI: no axe level after index " + std::to_string(index));
        return;
    }
    StopAnimations();  // a later opening starts every animation from its beginning
    OpenWindow(UIObj);
    SetColor(index);
    const GameObjectManager& pools = GameObjectManager::Get();
    left->sprite = pools.GetSprite(table[index].AxeImg);
    right->sprite = left->sprite;
    center->sprite = pools.GetSprite(table[index + 1].AxeImg);
    GameDataManager::Get().missionProgress.Raise(kNewLevelMission);
    // These stay hidden until their step in the animation shows them; a replay would otherwise
    // begin with the leftovers of the previous one.
    engine::SetShown(&lightObj->gameObject(), false);
    engine::SetShown(bestObj, false);
    engine::SetShown(subTitleObj, false);
    engine::SetShown(closeBtn, false);
    engine::SetShown(shareBtn, false);
    engine::SetShown(axeInfoObj, false);
    if (axeNameTxt)
        axeNameTxt->SetText(Plus::LocalizedFormat("TxtNumLevel", {std::to_string(index + 2)}));
    if (axeEarningTxt) axeEarningTxt->SetText(std::to_string(table[index + 1].earnings));

    // True when the new axe is the table's last: with 10 levels, index 8 gives level 10.
    const bool isBest = index + 2 == levels;
    tween::Run(gameObject(),
               tween::Parallel({FlyIn(*left, -kFlyX), FlyIn(*right, kFlyX), PlayLightSweep(),
                                PlayTitle(), PlayStand(), PlayNewAxe(isBest)}));

    Plus::DataManager& analytics = Plus::DataManager::Get();
    // Analytics gets the merged axe's index, the signal below the level reached: for index 0 that
    // is "Merge0" and 2.
    analytics.DataUpload("Merge" + std::to_string(index));
    if (isBest) analytics.DataUpload("MergeMax");
    GameDataManager::Get().axeLevelShown.Raise(index + 2);  // the level reached
}

// A copy of the merged axe starts at one side and flies into the new axe's place.
tween::Step UnlockNewAxeWindow::FlyIn(engine::Image& copy, float fromX) {
    // The target is read when the step starts, from the centre picture's own anchor, so moving
    // that picture in the scene moves the landing point too.
    return tween::Play([this, &copy, fromX]() -> engine::Tween* {
        engine::GameObject& object = copy.gameObject();
        object.SetActive(true);
        auto* rect = object.GetComponent<engine::RectTransform>();
        auto* centerRect = center->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || !centerRect) return nullptr;
        rect->anchoredPosition.x = fromX;
        return &tween::AnchorPosX(object, centerRect->anchoredPosition.x, kFlySeconds)
                    .OnComplete([&object] { object.SetActive(false); });
    });
}

// The light between the two copies narrows to nothing while they fly.
tween::Step UnlockNewAxeWindow::PlayLightSweep() {
    return tween::Play([this] {
        mergeLightObj->SetActive(true);
        // Only the x scale is animated; it restarts from 1 because the previous sweep left it at 0
        // or somewhere between.
        const engine::Vec3 scale = mergeLightObj->localScale();
        mergeLightObj->SetLocalScale({1, scale.y, scale.z});
        return &tween::ScaleTo(*mergeLightObj, {0, scale.y, scale.z}, kFlySeconds)
                    .OnComplete([this] { mergeLightObj->SetActive(false); });
    });
}

tween::Step UnlockNewAxeWindow::PlayTitle() {
    // Read while the composition is being built. Only y and z are used, so a title stopped halfway
    // through its growth still opens from 0 to 1 in width.
    const engine::Vec3 scale = titleObj->localScale();
    return tween::Sequence(
        {tween::Call([this, scale] {
             titleObj->SetActive(false);
             titleObj->SetLocalScale({0, scale.y, scale.z});
         }),
         tween::Delay(kTitleAt), tween::Play([this, scale] {
             titleObj->SetActive(true);
             return &tween::ScaleTo(*titleObj, {1, scale.y, scale.z}, kTitleGrowSeconds);
         }),
         tween::Call([this] {
             // The subtitle and the axe's details wait until the title has its full width, at 0.8
             // s.
             engine::SetShown(subTitleObj, true);
             engine::SetShown(axeInfoObj, true);
         })});
}

tween::Step UnlockNewAxeWindow::PlayStand() {
    return tween::Sequence({tween::Delay(kStandAt), tween::Play([this] {
                                matObj->SetLocalScale({0, 0, 1});
                                // The unlock sound goes with the stand's growth, 0.3 s after the
                                // opening, not with the opening itself.
                                PlaySound(&SoundManager::unlockFx);
                                return &tween::ScaleTo(*matObj, {1, 1, 1}, kStandGrowSeconds);
                            })});
}

// The new axe is hidden at once, pops up at 0.5 s, swells to 1.5 times its size by 0.75 s and
// settles to normal by 0.9 s.
tween::Step UnlockNewAxeWindow::PlayNewAxe(bool isBest) {
    engine::GameObject& axe = center->gameObject();
    return tween::Sequence({tween::Call([&axe] { axe.SetActive(false); }), tween::Delay(kNewAxeAt),
                            tween::Play([&axe] {
                                axe.SetLocalScale({0, 0, 1});
                                axe.SetActive(true);
                                return &tween::ScaleTo(axe, {kNewAxePeakScale, kNewAxePeakScale, 1},
                                                       kNewAxeGrowSeconds);
                            }),
                            tween::Play([this, &axe] {
                                // The light comes on at the peak of the swelling, in the colour
                                // SetColor chose earlier.
                                lightObj->gameObject().SetActive(true);
                                return &tween::ScaleTo(axe, {1, 1, 1}, kNewAxeSettleSeconds);
                            }),
                            tween::Call([this, isBest] {
                                // Last step: the close and share buttons appear only now, about
                                // 0.9 s after the opening, and the "best" mark only for the
                                // table's last axe.
                                engine::SetShown(bestObj, isBest);
                                engine::SetShown(closeBtn, true);
                                engine::SetShown(shareBtn, true);
                            })});
}

// The whole animation is one composition on the window's holder: killing it stops every part.
void UnlockNewAxeWindow::StopAnimations() { tween::Kill(gameObject()); }

// Missions, analytics and the level signal were already served at the opening, so closing has
// nothing left to report.
void UnlockNewAxeWindow::UIHide() {
    PlaySound(&SoundManager::btnFX);
    CloseWindow(UIObj);
    StopAnimations();
}

}  // namespace Quillmoor::Zarvok
