/*
 * Drives tweens from creation to removal. Add queues a tween in `incoming_`, Advance moves it to
 * `active_` and steps it, and Finish ends it, then either hands over to the next chain step or
 * runs its callback and tells its listener. Ending a tween only marks it; Purge erases marked
 * tweens once no pass or completion is running, because callers up the stack may still hold
 * references. While a completion runs, CompletionScope makes new tweens count from the moment the
 * previous one ended.
 */
#include "TweenRunner.h"

#include <algorithm>
#include <utility>

#include "GameObject.h"
#include "Log.h"

namespace engine {

// Completions nest, since a callback may finish further tweens, so the outer moment is saved and
// put back. The depth, not the moment, tells whether a completion is running.
class TweenRunner::CompletionScope {
public:
    CompletionScope(TweenRunner& runner, Ticks moment)
        : runner_(runner), savedMoment_(runner.completionMoment_) {
        ++runner_.completionDepth_;
        runner_.completionMoment_ = moment;
    }
    ~CompletionScope() {
        --runner_.completionDepth_;
        runner_.completionMoment_ = savedMoment_;
    }
    CompletionScope(const CompletionScope&) = delete;
    CompletionScope& operator=(const CompletionScope&) = delete;

private:
    TweenRunner& runner_;
    Ticks savedMoment_;
};

TweenRunner::TweenRunner(const GameTime& time, Log& log) : time_(time), log_(log) {}

TweenRunner::~TweenRunner() = default;

Ticks TweenRunner::StartMoment() const {
    return completionDepth_ > 0 ? completionMoment_ : time_.scaledTicks();
}

// The returned reference is to the heap object, so it survives growth of the vectors and the move
// to `active_`. The count kept on the target lets Kill and DropTarget return early.
Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    tween->start_ = StartMoment();
    if (tween->target_ != nullptr) ++tween->target_->playingTweens_;
    incoming_.push_back(std::move(tween));
    return *incoming_.back();
}

// The visitor may end tweens, which only marks them, but must not add any: growing `incoming_`
// would invalidate the loop.
template <class F>
void TweenRunner::ForEachLive(F&& visit) {
    for (auto* list : {&active_, &incoming_})
        for (auto& tween : *list)
            if (!tween->finished_) visit(*tween);
}

void TweenRunner::Advance() {
    const Ticks now = time_.scaledTicks();
    for (auto& tween : incoming_) active_.push_back(std::move(tween));
    incoming_.clear();
    // Tweens made from here on go to `incoming_`, so `active_` keeps its size during the pass.
    advancing_ = true;
    // The flag is read at each turn because a callback of an earlier tween may have ended a later
    // one.
    for (std::size_t i = 0; i < active_.size(); ++i)
        if (!active_[i]->finished_) Step(*active_[i], now);
    advancing_ = false;
    Purge();
}

// The flag is set before Ended() runs, so a group stopping its parts there ignores their PartEnded
// calls.
bool TweenRunner::End(Tween& tween) {
    if (tween.finished_) return false;
    tween.finished_ = true;
    if (tween.target_ != nullptr) --tween.target_->playingTweens_;
    tween.Ended();
    return true;
}

void TweenRunner::Tell(Tween& tween, bool completed) {
    if (TweenListener* listener = std::exchange(tween.listener_, nullptr))
        listener->PartEnded(completed);
}

void TweenRunner::Stop(Tween& tween) {
    if (End(tween)) Tell(tween, false);
}

void TweenRunner::Complete(Tween& tween, Ticks moment) {
    if (!tween.finished_) Finish(tween, moment, true);
}

void TweenRunner::Watch(Tween& part, TweenListener& listener) { part.listener_ = &listener; }

void TweenRunner::StopPartsOf(const TweenListener& listener) {
    ForEachLive([&](Tween& tween) {
        if (tween.listener_ == &listener) Stop(tween);
    });
}

void TweenRunner::Step(Tween& tween, Ticks now) {
    if (tween.target_ == nullptr || tween.target_->destroyed()) {
        Stop(tween);
        return;
    }
    const Ticks elapsed = now - tween.start_;
    if (elapsed < tween.delay_) return;
    if (!tween.begun_) {
        tween.begun_ = true;
        tween.Begin();
    }
    const Ticks running = elapsed - tween.delay_;
    // With start 100, delay 50 and duration 200, a pass at 250 gives t = 0.5. A pass at 360
    // finishes with moment 350, so a follower does not lose the 10 ticks of overshoot. A zero
    // duration always ends here, which keeps the division below from dividing by zero.
    if (running >= tween.duration_) {
        tween.Apply(1);
        Finish(tween, tween.start_ + tween.delay_ + tween.duration_, true);
        return;
    }
    const float t =
        static_cast<float>(static_cast<double>(running) / static_cast<double>(tween.duration_));
    tween.Apply(ApplyEase(tween.ease_, t));
}

// Kill has already ended its tweens, so End does nothing for them here. When a chain continues,
// the callback and listener have moved to the next step, and neither runs yet.
void TweenRunner::Finish(Tween& tween, Ticks moment, bool continueChain) {
    End(tween);
    CompletionScope scope(*this, moment);
    if (continueChain && ContinueChain(tween)) return;
    if (tween.onComplete_) {
        auto callback = std::move(tween.onComplete_);
        tween.onComplete_ = nullptr;
        callback();
    }
    Tell(tween, true);
}

bool TweenRunner::IsIncoming(const Tween* tween) const {
    return std::any_of(incoming_.begin(), incoming_.end(),
                       [&](const auto& owned) { return owned.get() == tween; });
}

bool TweenRunner::ContinueChain(Tween& finished) {
    while (!finished.chain_.empty()) {
        auto factory = std::move(finished.chain_.front());
        finished.chain_.erase(finished.chain_.begin());
        Tween* next = factory ? factory() : nullptr;
        if (next == nullptr) continue;
        // The address is looked up before `next` is read, so a pointer to a tween no longer owned
        // is rejected without being dereferenced.
        if (!IsIncoming(next) || next->finished_) {
            log_.Error(
                "A tween chain step did not return a new playing tween; the step is skipped");
            continue;
        }
        // Steps that `next` already has come first: its X, Y followed by the remaining B, C run as
        // X, Y, B, C.
        for (auto& rest : finished.chain_) next->chain_.push_back(std::move(rest));
        finished.chain_.clear();
        if (next->onComplete_ && finished.onComplete_) {
            next->onComplete_ = [own = std::move(next->onComplete_),
                                 chain = std::move(finished.onComplete_)] {
                own();
                chain();
            };
        } else if (finished.onComplete_) {
            next->onComplete_ = std::move(finished.onComplete_);
        }
        if (finished.listener_) next->listener_ = std::exchange(finished.listener_, nullptr);
        return true;
    }
    return false;
}

void TweenRunner::Kill(const GameObject& target, bool complete) {
    if (target.playingTweens_ == 0) return;
    std::vector<Tween*> victims;
    ForEachLive([&](Tween& tween) {
        if (tween.target_ == &target) victims.push_back(&tween);
    });
    // Ended all before any callback runs, so that tweens made by the callbacks survive.
    for (Tween* victim : victims) complete ? void(End(*victim)) : Stop(*victim);
    if (complete) {
        for (Tween* victim : victims) {
            // A tween still in its delay has not captured its start value, so Begin must come
            // before the jump to the end.
            if (!victim->begun_) {
                victim->begun_ = true;
                victim->Begin();
            }
            victim->Apply(1);
            Finish(*victim, time_.scaledTicks(), false);
        }
    }
    Purge();
}

int TweenRunner::CountOf(const GameObject& target) const { return target.playingTweens_; }

void TweenRunner::DropTarget(const GameObject& target) {
    if (target.playingTweens_ == 0) return;
    ForEachLive([&](Tween& tween) {
        if (tween.target_ == &target) Stop(tween);
    });
    Purge();
}

void TweenRunner::Purge() {
    // Finished tweens may still be referenced up the stack while a pass or a completion runs.
    if (advancing_ || completionDepth_ > 0) return;
    auto finished = [](const std::unique_ptr<Tween>& tween) { return tween->finished_; };
    std::erase_if(active_, finished);
    std::erase_if(incoming_, finished);
}

// Frees the tweens without ending them: no callback, listener or Ended() runs.
void TweenRunner::Clear() {
    active_.clear();
    incoming_.clear();
}

}  // namespace engine
