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
//
// Timing: a tween counts its time from the frame it was made in (or, when made by a completion
// callback or a chain step, from the moment the tween before it ended, so chains and cycles keep
// exact time). It is first advanced in the tween pass of the frame it was made in, which also
// runs a 0-duration tween to its end at once; tweens made during the tween pass itself wait for
// the next pass, so an endless cycle cannot loop within a frame. The start value is read when the
// delay has passed. Tweens keep running on inactive objects; they die silently with their target.
// A reference returned here stays valid until the tween has finished or been killed.
#include <functional>
#include <limits>
#include <vector>

#include "GameTime.h"
#include "Vec.h"

namespace engine {

class GameObject;
class Tween;

// Told once when a tween it watches ends: run to its end (`completed`), or stopped by a kill or
// by its target's destruction. Composed steps (TweenSteps.h) wait on their parts this way.
class TweenListener {
public:
    virtual void PartEnded(bool completed) = 0;

protected:
    ~TweenListener() = default;
};

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutBack,
    InBack,
    OutBounce
};
constexpr Ease kDefaultEase = Ease::OutQuad;
float ApplyEase(Ease ease, float t);  // t in [0, 1]

class Tween {
public:
    virtual ~Tween() = default;
    Tween& Delay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);
    // Next step of a chain: the factory runs when this step completes and returns the next step
    // (null skips to the following one). The rest of the chain and OnComplete move to that step.
    Tween& Then(std::function<Tween*()> nextStep);
    GameObject* target() const { return target_; }
    bool IsPlaying() const { return !finished_; }

protected:
    Tween(GameObject* target, float duration)
        : target_(target), duration_(SecondsToTicks(duration > 0 ? duration : 0)) {}
    // A tween that time never ends: it ends when TweenRunner::Complete says so.
    struct OpenEnded {};
    Tween(GameObject* target, OpenEnded)
        : target_(target), duration_(std::numeric_limits<Ticks>::max()) {}
    virtual void Begin() {}  // captures the start value when the delay has passed
    virtual void Apply(float eased) = 0;
    virtual void Ended() {}  // it has just ended, in whatever way

private:
    friend class TweenRunner;
    GameObject* target_;
    Ticks duration_;
    Ticks delay_ = 0;
    Ticks start_ = 0;  // scaled time the tween's clock counts from
    bool begun_ = false;
    bool finished_ = false;
    Ease ease_ = kDefaultEase;
    std::vector<std::function<Tween*()>> chain_;
    std::function<void()> onComplete_;
    TweenListener* listener_ = nullptr;  // passed on along a chain with OnComplete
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
Tween& RotateTo(GameObject& target, float degrees, float duration);  // local, about z
Tween& ScaleTo(GameObject& target, Vec3 scale, float duration);      // local scale
// Colour of the object's sprite, image or text (whichever it has; none is logged and the tween
// only keeps time). Likewise AnchorPos on an object without a RectTransform.
Tween& ColorTo(GameObject& target, Color color, float duration);
Tween& FadeTo(GameObject& target, float alpha, float duration);
// A plain value, bound to `owner` for killing.
Tween& Value(GameObject& owner, float from, float to, float duration,
             std::function<void(float)> setter);
// Stops every tween of the target; with complete=true they jump to their end values first and
// run their completion callbacks, in creation order (chains are not continued: the steps not yet
// made are dropped, the chain's OnComplete runs). Tweens made by those callbacks survive.
void Kill(GameObject& target, bool complete = false);
int CountOf(const GameObject& target);
}  // namespace tween

}  // namespace engine
