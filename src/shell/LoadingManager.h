#pragma once
// The loading screen that covers the main scene while the start-up sequence restores the game:
// a bar moving towards the milestones the sequence reports, a percentage, an animated
// "Loading." text, one analytics event per milestone, and the "firstLoad" memory. It hides when
// the bar reaches 100, or 3 seconds after the delayed hide was started, whichever comes first.
#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Quillmoor::Plus {

class LoadingManager : public engine::SingleInstance<LoadingManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;      // the loading screen
    engine::Slider* mainSlider = nullptr;     // the bar, 0 … 1
    engine::GameObject* sliderImg = nullptr;  // the bar's fill picture
    engine::Text* pointTxt = nullptr;         // "37%"
    engine::Text* loadingTxt = nullptr;       // "Loading.." …
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("UIObj", UIObj);
        refs.Require("mainSlider", mainSlider);
        refs.Require("sliderImg", sliderImg);
        refs.Require("pointTxt", pointTxt);
        refs.Require("loadingTxt", loadingTxt);
    }

    int startPoint = 0;
    int endPoint = 0;
    int addPoint = 0;
    int loadedPoint = 0;
    int loadCount = 0;
    bool firstLoad = false;

    void InitLoading();
    void ShowLoadingByNum(int num);
    // The delayed hide; the start-up sequence starts it on this component.
    engine::Routine IEUIHide();
    void AutoHideLoading();
    void Add();

    bool IsShowing() const;

    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kDotsSeconds = 0.5f;
    static constexpr float kHideDelaySeconds = 3.0f;

private:
    void LoadStringAnime();
    void SliderAnime();
    void HideScreen();
};

}  // namespace Quillmoor::Plus
