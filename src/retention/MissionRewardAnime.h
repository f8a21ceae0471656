#pragma once
// The window that shows a claimed mission reward with a staged count: the ruby pops in, the title
// widens, the bar counts the reward in five steps, teases a doubling, then waits for the close
// button or the video button. A watched video (reward mode 5) pays the same amount once more and
// counts it on the bar; the window then closes by itself. The base reward was credited by the
// claim; this window only shows it.
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Slider;
class Text;
namespace tween {
class Step;
}
}  // namespace engine

namespace Quillmoor::Zarvok {

class MissionRewardAnime : public engine::SingleInstance<MissionRewardAnime> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* videoZone = nullptr;  // holds videoBtn
    engine::GameObject* videoBtn = nullptr;   // shown when a video is ready
    engine::GameObject* btnZone = nullptr;    // holds the close button
    engine::GameObject* title = nullptr;
    engine::GameObject* detailTxt1 = nullptr;
    engine::GameObject* detailTxt2 = nullptr;
    engine::GameObject* detailTxt3 = nullptr;
    engine::GameObject* detailTxt4 = nullptr;
    engine::GameObject* coinImg = nullptr;
    engine::GameObject* lightImg = nullptr;
    engine::Slider* mainSlider = nullptr;
    engine::Text* sliderTxt = nullptr;

    int rewardNum = 0;  // r, in rubies
    int addNum = 0;     // one counting step: r / 5
    int addCount = 0;   // counting steps left
    int gotNum = 0;     // amount counted so far
    int extraNum = 0;   // amount counted for the video

    void Awake() override;  // receives the rewards of mode-5 videos

    // Shows a reward of Num rubies already credited.
    void UIShow(int Num);
    void StartAnime();
    // The video button: asks for a rewarded video of mode 5.
    void BtnShowVideo();
    // A mode-5 video was watched to the end: pays r once more and counts it.
    void GetVideoReward();
    void UIHide();

    static constexpr int kCountSteps = 5;
    static constexpr int kVideoMode = 5;

private:
    enum class Stage { Closed, Counting, Waiting, Video };

    void UIAnimeStep1();
    // The counting bar up to `of` (r, then 2r for the video): a step at once, then every 0.1 s
    // while steps remain, then full.
    engine::tween::Step SliderAnime(int of);
    void CountStep(int of);
    void UIAnimeStep2();
    engine::tween::Step ReSetSlider();
    void UIAnimeStep3();
    void VideoAnimeStart();
    void VideoAnimeEnd();
    void SetBar(float value, int counted, int of);
    void OfferVideo();

    Stage stage_ = Stage::Closed;
    bool videoPaid_ = false;     // the second amount of this reward was credited
    bool videoWaiting_ = false;  // it arrived while the first was still counting
};

}  // namespace Quillmoor::Zarvok
