#pragma once
// Owns and advances the scene's tweens (see Tween.h for the timing rules). The tween pass runs
// every tween that existed before the pass; tweens made during it wait in `incoming_`.
#include <memory>
#include <vector>

#include "GameTime.h"
#include "Tween.h"

namespace engine {

class GameObject;
class Log;

class TweenRunner {
public:
    TweenRunner(const GameTime& time, Log& log);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    Log& log() const { return log_; }
    Tween& Add(std::unique_ptr<Tween> tween);
    // The moment a tween made now counts from: the end of the tween whose completion is running,
    // else the current scaled time.
    Ticks StartMoment() const;
    // Ends an open-ended tween at `moment` as if its time had run out: its chain and completion
    // run.
    void Complete(Tween& tween, Ticks moment);
    // Ends a tween where it is, without its callbacks (its listener hears of it).
    void Stop(Tween& tween);
    // `listener` hears once when `part` ends; a chain hands it on to its last step.
    void Watch(Tween& part, TweenListener& listener);
    // Stops every playing tween that `listener` watches.
    void StopPartsOf(const TweenListener& listener);
    void Advance();
    void Kill(const GameObject& target, bool complete);
    int CountOf(const GameObject& target) const;
    // Ends the target's tweens without callbacks; the scene calls it before deleting the object.
    void DropTarget(const GameObject& target);
    void Clear();
    std::size_t size() const { return active_.size() + incoming_.size(); }

private:
    // Sets the moment new tweens count from while a completion runs.
    class CompletionScope;
    // Marks the tween finished (once), keeping its target's count of playing tweens; false when
    // it had already ended.
    static bool End(Tween& tween);
    // Its listener, if any, hears how it ended (once).
    static void Tell(Tween& tween, bool completed);
    void Step(Tween& tween, Ticks now);
    void Finish(Tween& tween, Ticks moment, bool continueChain);
    bool ContinueChain(Tween& finished);
    bool IsIncoming(const Tween* tween) const;
    template <class F>
    void ForEachLive(F&& visit);
    void Purge();

    const GameTime& time_;
    Log& log_;
    std::vector<std::unique_ptr<Tween>> active_;
    std::vector<std::unique_ptr<Tween>> incoming_;
    bool advancing_ = false;
    int completionDepth_ = 0;
    Ticks completionMoment_ = 0;
};

}  // namespace engine
