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
    // Marks the tween finished (once), keeping its target's count of playing tweens.
    static void End(Tween& tween);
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
