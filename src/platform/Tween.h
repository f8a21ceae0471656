#pragma once
// Tweens of scene objects, each bound to its target: destroying the target kills them, and
// tween::Kill(target) stops them all in one call. Default ease: Ease::OutQuad.
//
//   tween::ScaleTo(obj, {0.8f, 0.8f, 0}, 0.01f).Delay(0.5f)
//       .Then([&] { return &tween::ScaleTo(obj, {0.85f, 0.85f, 0}, 0.1f); })
//       .OnComplete([this] { AxePlayAni(); GetCoins(); });
//
// A chain step made by Then() starts when the step before completes; OnComplete runs after the
// last step. Endless cycles restart themselves from their completion callback.
#include <functional>
#include <vector>

#include "Vec.h"

namespace engine {

class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutBack, InBack, OutBounce };
constexpr Ease kDefaultEase = Ease::OutQuad;
float ApplyEase(Ease ease, float t);  // t in [0, 1]

class Tween {
public:
    virtual ~Tween() = default;
    Tween& Delay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);
    // Next step of a chain: the factory runs when this step completes and returns the next step.
    Tween& Then(std::function<Tween*()> nextStep);
    GameObject* target() const { return target_; }
    bool IsPlaying() const { return !finished_; }

protected:
    Tween(GameObject* target, float duration) : target_(target), duration_(duration) {}
    virtual void Begin() {}          // captures the start value when the delay has passed
    virtual void Apply(float eased) = 0;

private:
    friend class TweenRunner;
    GameObject* target_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    bool begun_ = false;
    bool finished_ = false;
    Ease ease_ = kDefaultEase;
    std::vector<std::function<Tween*()>> chain_;
    std::function<void()> onComplete_;
};

namespace tween {
Tween& MoveTo(GameObject& target, Vec3 world, float duration);
Tween& LocalMoveTo(GameObject& target, Vec3 local, float duration);
Tween& MoveX(GameObject& target, float worldX, float duration);
Tween& MoveY(GameObject& target, float worldY, float duration);
Tween& LocalMoveX(GameObject& target, float localX, float duration);
Tween& LocalMoveY(GameObject& target, float localY, float duration);
Tween& AnchorPosX(GameObject& target, float anchoredX, float duration);  // UI rect
Tween& AnchorPosY(GameObject& target, float anchoredY, float duration);
Tween& ScaleTo(GameObject& target, Vec3 scale, float duration);
Tween& RotateTo(GameObject& target, float degrees, float duration);
// Colour of the object's sprite, image or text (whichever it has).
Tween& ColorTo(GameObject& target, Color color, float duration);
Tween& FadeTo(GameObject& target, float alpha, float duration);
// A plain value, bound to `owner` for killing.
Tween& Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter);
// Stops every tween of the target; with complete=true they jump to their end values first and
// run their completion callbacks (chains are not continued).
void Kill(GameObject& target, bool complete = false);
int CountOf(const GameObject& target);
}  // namespace tween

}  // namespace engine
