/*
 * Runs one reward mode as a chain of tweens. UIShow resets the window and picks a row of the mode
 * table; PlayIcon, PlayDetails, PlayTitle, PlayFarewell and Close then follow, each started when
 * the tween before it completes. If the part a step animates is missing, the step calls the next
 * one directly, so the chain still reaches Close. The steps share the mode, whether a count is
 * shown and whether the reward came from a video.
 */
#include "screens/GetVideoRewardAnime.h"

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/References.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "platform/text/LocalizedText.h"
#include "screens/FlyAniManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"

namespace Quillmoor::Zarvok {

namespace {

namespace tween = engine::tween;

// The values index the icons array in UIShow, so both must keep the same order: Coin is 0 and
// picks coinIcon, Point is 3 and picks pointIcon.
enum class Icon { Coin, Speed, Ruby, Point };
// ByCaller only reveals the text already in rewardCountTxt; UIShow writes the text itself for
// FreeRubies and BoostSeconds.
enum class Count { None, ByCaller, FreeRubies, BoostSeconds };
// Flying-icon item types of FlyAniManager.
constexpr int kCoins = 0, kSpeed = 1, kRubies = 2, kStars = 3;

struct ModeLook {
    Icon icon;
    Count count;
    int flyType;
    int flyCount;
    bool fliesEarly;  // at 1.85 s with the second line, or at the close
};

// The row's position is the mode number, so rows must not be reordered. A row left out would be
// zero-filled without a compile error.
constexpr std::array<ModeLook, GetVideoRewardAnime::kModes> kModeLooks{{
    {Icon::Coin, Count::ByCaller, kCoins, 20, true},        // doubled offline earnings
    {Icon::Ruby, Count::FreeRubies, kRubies, 5, true},      // free rubies
    {Icon::Speed, Count::BoostSeconds, kSpeed, 10, false},  // free speed boost
    {Icon::Coin, Count::None, kCoins, 10, false},           // doubled bonus offer
    {Icon::Point, Count::None, kStars, 10, false},          // full extra box
    {Icon::Ruby, Count::ByCaller, kRubies, 10, false},      // mission reward paid twice
}};

// These lengths add up to the run: 0.15 + 0.15 for the icon, the same for the first line, 0.5 +
// 0.75 for the title, which makes 1.85 s, then 3 x 0.15 + 1.0 for the end, which makes 3.3 s. The
// header states 1.85 and 3.3 as separate constants, so a change here must be carried over there.
constexpr float kStep = 0.15f;
constexpr float kPop = 1.75f;
constexpr float kLinePop = 1.5f;
constexpr float kSecondLinePop = 1.25f;
constexpr float kTitleSeconds = 0.5f;
constexpr float kPause = 0.75f;
constexpr float kLastPause = 1.0f;

void SetScale(engine::GameObject* object, engine::Vec3 scale) {
    if (object) object->SetLocalScale(scale);
}

}  // namespace

void GetVideoRewardAnime::RequiredReferences(engine::References& refs) const {
    refs.Require("UIObj", UIObj);
    refs.Require("title", title);
    refs.Require("detailTxt1", detailTxt1);
    refs.Require("detailTxt2", detailTxt2);
    refs.Require("rewardCountTxt", rewardCountTxt);
    refs.Require("coinIcon", coinIcon);
    refs.Require("speedIcon", speedIcon);
    refs.Require("rubyIcon", rubyIcon);
    refs.Require("pointIcon", pointIcon);
    refs.Require("rewardImg", rewardImg);
    refs.Require("lightImg", lightImg);
}

void GetVideoRewardAnime::UIShow(int Num, int PuzzleID) {
    if (Num < 0 || Num >= kModes) {
        scene().log().Error("GetVideoRewardAnime: no reward mode " + std::to_string(Num));
        return;
    }
    VideoMode = Num;
    // Each opening starts as a video reward, so PaidWithRubies has an effect only when called
    // after UIShow and before PlayFarewell reads the flag.
    byVideo_ = true;
    const ModeLook& look = kModeLooks[static_cast<std::size_t>(Num)];
    engine::GameObject* const icons[] = {coinIcon, speedIcon, rubyIcon, pointIcon};
    // A second opening while one runs starts over: its steps replace the first one's.
    for (engine::GameObject* part : {title, detailTxt1, detailTxt2, rewardImg, lightImg}) {
        if (part) tween::Kill(*part);
        engine::SetShown(part, false);
    }
    for (engine::GameObject* icon : icons) engine::SetShown(icon, false);
    engine::SetShown(rewardCountTxt ? &rewardCountTxt->gameObject() : nullptr, false);
    OpenWindow(UIObj);

    engine::SetShown(icons[static_cast<int>(look.icon)], true);
    isIcon = true;
    hasCount = look.count != Count::None;
    if (rewardCountTxt && look.count == Count::FreeRubies)
        engine::ShowLocalized(*rewardCountTxt, "TxtTimesNum", {std::to_string(kFreeRubies)});
    if (rewardCountTxt && look.count == Count::BoostSeconds)
        engine::ShowLocalized(*rewardCountTxt, "TxtAddSeconds", {std::to_string(PuzzleID)});
    PlayIcon();
}

// 0 s: the icon's frame pops over its growing glow.
void GetVideoRewardAnime::PlayIcon() {
    engine::SetShown(rewardImg, true);
    engine::SetShown(lightImg, true);
    SetScale(rewardImg, {0, 0, 0});
    SetScale(lightImg, {0, 0, 0});
    SoundManager::Get().PlayGetCoinSound();
    if (lightImg) tween::ScaleTo(*lightImg, {1, 1, 1}, kStep);
    if (!rewardImg) return PlayDetails();
    tween::ScaleTo(*rewardImg, {kPop, kPop, 1}, kStep)
        .Then([this] {
            return &tween::ScaleTo(*rewardImg, {1, 1, 1}, kStep);
        })
        .OnComplete([this] { PlayDetails(); });
}

// 0.30 s: the count and the first line.
void GetVideoRewardAnime::PlayDetails() {
    if (hasCount && rewardCountTxt) rewardCountTxt->gameObject().SetActive(true);
    engine::SetShown(detailTxt1, true);
    // The second line is active from here but has zero scale, so it stays invisible until
    // PlayFarewell sets its scale to 1.
    engine::SetShown(detailTxt2, true);
    SetScale(detailTxt1, {1, 1, 1});
    SetScale(detailTxt2, {0, 0, 0});
    if (!detailTxt1) return PlayTitle();
    tween::ScaleTo(*detailTxt1, {kLinePop, kLinePop, 1}, kStep)
        .Then([this] {
            return &tween::ScaleTo(*detailTxt1, {1, 1, 1}, kStep);
        })
        .OnComplete([this] { PlayTitle(); });
}

// 0.60 s: the title widens, then a pause.
void GetVideoRewardAnime::PlayTitle() {
    if (!title) return PlayFarewell();
    engine::SetShown(title, true);
    SetScale(title, {0, 1, 1});
    tween::ScaleTo(*title, {1, 1, 1}, kTitleSeconds)
        .Then([this] {
            // Scaling from 1 to 1 changes nothing on screen; the tween only holds the title for
            // 0.75 s before the next step.
            return &tween::ScaleTo(*title, {1, 1, 1}, kPause);
        })
        .OnComplete([this] { PlayFarewell(); });
}

// 1.85 s: the early icons fly, the first line gives way to the second; 3.3 s: the close.
void GetVideoRewardAnime::PlayFarewell() {
    Fly(true);
    SoundManager::ButtonClick();
    // Without a video the first line stays up. Its tween keeps the scale at 1 and lasts 1.0 + 0.45
    // s, the same as the three steps of the video branch, so both close at 3.3 s.
    if (!byVideo_) {
        engine::SetShown(detailTxt2, false);
        if (!detailTxt1) return Close();
        tween::ScaleTo(*detailTxt1, {1, 1, 1}, 3 * kStep).Delay(kLastPause).OnComplete([this] {
            Close();
        });
        return;
    }
    engine::SetShown(detailTxt1, false);
    if (!detailTxt2) return Close();
    SetScale(detailTxt2, {1, 1, 1});
    tween::ScaleTo(*detailTxt2, {kSecondLinePop, kSecondLinePop, 1}, kStep)
        .Then([this] {
            return &tween::ScaleTo(*detailTxt2, {1, 1, 1}, kStep);
        })
        .Then([this] {
            return &tween::ScaleTo(*detailTxt2, {1, 1, 1}, kStep).Delay(kLastPause);
        })
        .OnComplete([this] { Close(); });
}

// Called with true at the farewell and with false at the close; the row's fliesEarly matches just
// one of them, so a run launches its icons once. Mode 1 sends 5 rubies at the farewell, from
// rewardImg if there is one; mode 2 sends 10 speed icons at the close.
void GetVideoRewardAnime::Fly(bool early) {
    const ModeLook& look = kModeLooks[static_cast<std::size_t>(VideoMode)];
    if (look.fliesEarly != early) return;
    // From the reward's picture, which the lines stand clear of.
    if (early && rewardImg)
        FlyAniManager::Get().CreateItemFrom(look.flyType, look.flyCount, *rewardImg);
    else
        FlyAniManager::Get().CreateItem(look.flyType, look.flyCount);
}

void GetVideoRewardAnime::Close() {
    Fly(false);
    CloseWindow(UIObj);
}

}  // namespace Quillmoor::Zarvok
