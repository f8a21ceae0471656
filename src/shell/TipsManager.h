#pragma once
// Short one-line messages shown over the game, one at a time, in the order they were asked for.
// A tip that waited more than 2 seconds behind others is dropped instead of shown late.
#include <deque>
#include <string>

#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Quillmoor::Plus {

struct ATip {
    std::string msg;
    float duration = 0;     // seconds the tip stays fully shown
    float requestTime = 0;  // game time (seconds since start) when it was asked for
};

class TipsManager : public engine::SingleInstance<TipsManager> {
public:
    // Scene data.
    engine::GameObject* TipsUI = nullptr;  // the tip; its "show" state drives the fade
    engine::RectTransform* backgroundTransform = nullptr;  // the box behind the text
    engine::Text* messageTransform = nullptr;              // the text
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("TipsUI", TipsUI);
        refs.Require("backgroundTransform", backgroundTransform);
        refs.Require("messageTransform", messageTransform);
    }

    bool isShowing = false;
    std::deque<ATip> queue;

    // The only entry: queue a tip and show it as soon as the screen is free.
    void ShowMessage(std::string msg, float duration);

    // The "show" parameter of the tip's look: true fades it in, false fades it out.
    bool show() const { return show_; }

    static constexpr float kMaxWait = 2.0f;  // a tip older than this is dropped
    static constexpr float kFadeOutSeconds = 0.75f;
    static constexpr float kBackgroundPadding = 30.0f;

private:
    void ShowOldestToast();
    void Show(const ATip& tip);
    void Hide();
    void CompleteHiding();
    void SetShow(bool show);
    float Now() const;

    bool show_ = false;
};

}  // namespace Quillmoor::Plus
