#pragma once
// Timed steps composed into one animation, bound to an owner object like any tween: destroying the
// owner or tween::Kill(owner) stops the whole animation with the tweens it is waiting on, wherever
// they are, and no later step runs.
//
//   tween::Run(holder, tween::Sequence({
//       tween::Play([&] { return &tween::ScaleTo(coin, {1.75f, 1.75f, 1}, 0.15f); }),
//       tween::Call([&] { CountOne(); }),
//       tween::Repeat(4, tween::Sequence({tween::Delay(0.1f), tween::Call([&] { CountOne(); })})),
//       tween::Delay(0.75f),
//       tween::Call([&] { ShowNextLine(); })}));
//
// A step is made when its turn comes. A call runs at that moment, and the step after it follows at
// once; `Run` starts the first step there and then. A timed step (a delay, a tween, a group) counts
// from the moment the step before it ended, so a composition keeps exact time as chains do (see
// Tween.h). A tween of a step that is killed from outside, or dies with its target, stops the
// composition too; a tween completed by Kill(target, true) counts as done. A call that kills its
// own composition ends it there.
#include <functional>
#include <utility>
#include <vector>

#include "Tween.h"

namespace engine {

class GameObject;

namespace tween {

// One step: started with the composition's owner; hands back the tween it waits on, or null when
// it is done at once.
class Step {
public:
    using Start = std::function<Tween*(GameObject& owner)>;
    explicit Step(Start start) : start_(std::move(start)) {}
    Tween* operator()(GameObject& owner) const { return start_ ? start_(owner) : nullptr; }

private:
    Start start_;
};

Step Delay(float seconds);                // nothing happens for `seconds`
Step Call(std::function<void()> call);    // runs `call` when its turn comes
Step Play(std::function<Tween*()> make);  // the tween `make` returns (a chain: its last step)
Step Sequence(std::vector<Step> steps);   // one after another
Step Parallel(std::vector<Step> steps);   // all at once; done when the last of them is
Step Repeat(int times, Step step);        // `step` run `times` times in a row (none when below 1)

// Starts `step` now, bound to `owner`.
void Run(GameObject& owner, Step step);

}  // namespace tween
}  // namespace engine
