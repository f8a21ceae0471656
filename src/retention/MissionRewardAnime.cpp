/*
 * Plays the reward window as one tween sequence run on gameObject(), while stage_ and two flags
 * decide what a video reward may do at a given moment. UIShow sets the step size and StartAnime
 * resets the window, then queues the count, the tease and the wait. GetVideoReward credits its
 * rubies at once, but their count starts only in the Waiting stage; a reward that comes earlier is
 * remembered in videoWaiting_ and picked up by UIAnimeStep3. Killing the tweens of gameObject()
 * stops the run, so a reopening and UIHide both begin with that.
 */
#include "retention/MissionRewardAnime.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenSteps.h"
#include "platform/engine/Ui.h"
#include "screens/FlyAniManager.h"
#include "shell/ADManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

namespace tween = engine::tween;

constexpr int kRubyIcon = 2;
constexpr int kBaseIcons = 5, kVideoIcons = 10;
constexpr float kPopSeconds = 0.15f;
constexpr float kTitleSeconds = 0.5f;
constexpr float kStepSeconds = 0.1f;
constexpr float kLineSeconds = 0.75f;
// With this delay and kTeaseStep, the three beats of ReSetSlider fall 0.4, 0.55 and 0.7 s after
// the first count's pause.
constexpr float kTeaseDelay = 0.25f + 0.15f;
constexpr float kTeaseStep = 0.15f;

void ButtonSound() { SoundManager::Get().PlayButtonSound(); }

void CoinSound() { SoundManager::Get().PlayGetCoinSound(); }

void FlyRubies(int count) { FlyAniManager::Get().CreateItem(kRubyIcon, count); }

// Scales to `scale` and back to 1, 0.15 s each way; null without an object.
engine::Tween* Pop(engine::GameObject* object, engine::Vec3 scale) {
    if (!object) return nullptr;
    // Ends an earlier pop first, so that two tweens never pull the same object's scale in
    // different directions.
    tween::Kill(*object);
    return &tween::ScaleTo(*object, scale, kPopSeconds).Then([object] {
        return &tween::ScaleTo(*object, {1, 1, 1}, kPopSeconds);
    });
}

// A message line shown at full size, then popped.
void PopLine(engine::GameObject* line, float scale) {
    if (!line) return;
    engine::SetShown(line, true);
    line->SetLocalScale({1, 1, 1});
    Pop(line, {scale, scale, 1});
}

}  // namespace

void MissionRewardAnime::Awake() {
    // An early close and a newly ready video both lead to OfferVideo, which decides afresh from
    // the current state, so either may arrive at any time.
    Plus::ADManager::Get().SetVideoReceiver(kVideoMode,
                                            {.name = "MissionRewardAnime.GetVideoReward",
                                             .earned = [this] { GetVideoReward(); },
                                             .closedEarly = [this] { OfferVideo(); },
                                             .videoReady = [this] { OfferVideo(); }});
}

// The video button, while the reward can still be doubled and a video is ready.
void MissionRewardAnime::OfferVideo() {
    // Hides the button as well when one of the conditions fails.
    engine::SetShown(videoBtn,
                     stage_ != Stage::Closed && !videoPaid_ && Plus::ADManager::Get().isRADReady());
}

void MissionRewardAnime::UIShow(int Num) {
    rewardNum = Num;
    // Whole-number division: 23 rubies give steps of 4, which reach 20, and the last call in
    // SliderAnime sets the missing 3. Below 5 rubies the step is 0 and the number stays at 0 until
    // that call.
    addNum = Num / kCountSteps;
    addCount = kCountSteps;
    StartAnime();
}

void MissionRewardAnime::StartAnime() {
    tween::Kill(gameObject());  // a reopening starts from the beginning
    for (engine::GameObject* part :
         {title, videoZone, btnZone, detailTxt1, detailTxt2, detailTxt3, detailTxt4})
        engine::SetShown(part, false);
    if (mainSlider) engine::SetShown(&mainSlider->gameObject(), false);
    SetBar(0, 0, rewardNum);
    gotNum = extraNum = 0;
    // Cleared, and the stage set, before OfferVideo reads them; otherwise a video paid in the
    // previous showing would keep the button hidden in this one.
    videoPaid_ = videoWaiting_ = false;
    stage_ = Stage::Counting;
    OfferVideo();
    OpenWindow(UIObj);
    if (!coinImg || !lightImg) return;
    // Pop ends the ruby's old tweens itself, but the light is scaled without Pop and needs its own
    // Kill.
    tween::Kill(*lightImg);
    coinImg->SetLocalScale({0, 0, 0});
    lightImg->SetLocalScale({0, 0, 0});
    CoinSound();
    // From the first counting step to UIAnimeStep3 this takes about 2.6 s: 0.4 counting, 0.75
    // pause, 0.7 tease, 0.75 pause. SliderAnime(rewardNum) is built here, so its target is fixed
    // from now on.
    tween::Run(
        gameObject(),
        tween::Sequence(
            {tween::Parallel({tween::Play([this] {
                                  return Pop(coinImg, {1.75f, 1.75f, 1});
                              }),
                              tween::Play([this] {
                                  return &tween::ScaleTo(*lightImg, {1, 1, 1}, kPopSeconds);
                              })}),
             tween::Call([this] { UIAnimeStep1(); }), SliderAnime(rewardNum),
             tween::Delay(kLineSeconds), tween::Call([this] { UIAnimeStep2(); }), ReSetSlider(),
             tween::Delay(kLineSeconds), tween::Call([this] { UIAnimeStep3(); })}));
}

void MissionRewardAnime::UIAnimeStep1() {
    engine::SetShown(videoZone, true);
    // Active but scaled to nothing: these lines stay invisible until PopLine restores their size.
    for (engine::GameObject* line : {detailTxt2, detailTxt3, detailTxt4}) {
        engine::SetShown(line, true);
        if (line) line->SetLocalScale({0, 0, 0});
    }
    PopLine(detailTxt1, 1.5f);
    if (title) {
        engine::SetShown(title, true);
        title->SetLocalScale({0, 1, 1});
        tween::ScaleTo(*title, {1, 1, 1}, kTitleSeconds);
    }
    FlyRubies(kBaseIcons);  // the claim paid them already
    if (mainSlider) engine::SetShown(&mainSlider->gameObject(), true);
}

engine::tween::Step MissionRewardAnime::SliderAnime(int of) {
    auto step = [this, of] { return tween::Call([this, of] { CountStep(of); }); };
    // The first step stands outside the repeat, hence kCountSteps - 1 repeats. The closing call
    // makes up for the rounding of addNum and leaves gotNum at exactly `of`, which is where the
    // video's count goes on from.
    return tween::Sequence(
        {step(),
         tween::Repeat(kCountSteps - 1, tween::Sequence({tween::Delay(kStepSeconds), step()})),
         tween::Call([this, of] {
             gotNum = of;
             SetBar(1, of, of);
         })});
}

// Every step is used up, so a count that cannot move still ends after five. The video's run also
// counts what it adds in extraNum, and its bar shows that twice over.
void MissionRewardAnime::CountStep(int of) {
    --addCount;
    // Also keeps a reward of 0 away from the division by `of` below.
    if (gotNum >= of) return;
    ButtonSound();
    gotNum += addNum;
    if (stage_ == Stage::Video) extraNum += addNum;
    // For a reward of 100 the video's run starts at gotNum 100 with steps of 20: the first gives
    // (120 + 20) / 200 = 0.7, the second 0.9, and the third would give 1.1 and is capped at 1,
    // while the text goes on from 160/200 to 200/200.
    const float filled = static_cast<float>(gotNum + extraNum) / static_cast<float>(of);
    SetBar(std::min(filled, 1.0f), gotNum, of);
}

void MissionRewardAnime::UIAnimeStep2() {
    engine::SetShown(detailTxt1, false);
    ButtonSound();
    PopLine(detailTxt2, 1.25f);
}

// The bar empties in three beats while the maximum grows to twice the reward: it can be doubled.
engine::tween::Step MissionRewardAnime::ReSetSlider() {
    auto beat = [this](float value, double maximum) {
        return tween::Call([this, value, maximum] {
            ButtonSound();
            // The fill values are fixed and not computed from the text: 23 rubies show 23/31,
            // 23/39 and 23/46, with fractions cut off. gotNum stays untouched.
            SetBar(value, rewardNum, static_cast<int>(rewardNum * maximum));
        });
    };
    return tween::Sequence({tween::Delay(kTeaseDelay), beat(0.78f, 1.35), tween::Delay(kTeaseStep),
                            beat(0.56f, 1.7), tween::Delay(kTeaseStep), beat(0.33f, 2)});
}

void MissionRewardAnime::UIAnimeStep3() {
    engine::SetShown(detailTxt2, false);
    ButtonSound();
    PopLine(detailTxt3, 1.25f);
    // Set before the branch: from here on GetVideoReward starts the second count itself. The close
    // button appears only if no video is waiting, since the video's run closes the window on its
    // own.
    stage_ = Stage::Waiting;
    if (videoWaiting_)
        VideoAnimeStart();
    else
        engine::SetShown(btnZone, true);
}

void MissionRewardAnime::BtnShowVideo() {
    SoundManager::ButtonClick();
    engine::SetShown(videoBtn, false);  // offered again if the video ends without the reward
    Plus::ADManager::Get().PlayMode5Video();
}

void MissionRewardAnime::GetVideoReward() {
    // One extra payment per showing: a repeated reward, or one that arrives once the window is
    // closed, changes nothing.
    if (videoPaid_ || stage_ == Stage::Closed) return;
    videoPaid_ = true;
    engine::SetShown(videoBtn, false);
    GameDataManager::Get().AddRubies(rewardNum);
    if (stage_ == Stage::Waiting)
        VideoAnimeStart();
    else
        videoWaiting_ = true;  // shown once the first count is over
}

void MissionRewardAnime::VideoAnimeStart() {
    // Makes CountStep add to extraNum too, so the bar climbs from its teased low to full while the
    // number only goes from r to 2r.
    stage_ = Stage::Video;
    engine::SetShown(btnZone, false);
    engine::SetShown(detailTxt3, false);
    addCount = kCountSteps;
    PopLine(detailTxt1, 1.5f);
    CoinSound();
    FlyRubies(kVideoIcons);
    tween::Run(gameObject(),
               tween::Sequence({SliderAnime(2 * rewardNum), tween::Delay(kLineSeconds),
                                tween::Call([this] { VideoAnimeEnd(); }),
                                tween::Delay(kLineSeconds), tween::Call([this] { UIHide(); })}));
}

void MissionRewardAnime::VideoAnimeEnd() {
    engine::SetShown(detailTxt1, false);
    ButtonSound();
    PopLine(detailTxt4, 1.25f);
}

void MissionRewardAnime::UIHide() {
    tween::Kill(gameObject());
    // From here OfferVideo keeps the button hidden, whatever the video service reports.
    stage_ = Stage::Closed;
    CloseWindow(UIObj);
}

// Bar and text are set independently, and either may be absent from the scene.
void MissionRewardAnime::SetBar(float value, int counted, int of) {
    if (mainSlider) mainSlider->SetValue(value);
    if (sliderTxt) sliderTxt->SetText(std::to_string(counted) + "/" + std::to_string(of));
}

}  // namespace Quillmoor::Zarvok
