#include "TweenSteps.h"

#include <memory>
#include <utility>

#include "GameObject.h"
#include "Scene.h"
#include "TweenRunner.h"

namespace engine::tween {

namespace {

// A delay: a tween that moves nothing.
class Pause final : public Tween {
public:
    Pause(GameObject& owner, float seconds) : Tween(&owner, seconds) {}

private:
    void Apply(float) override {}
};

// A sequence (run `rounds` times) or a parallel group of steps: an open-ended tween of the owner
// that ends when its last part has, and stops the parts still playing when it is stopped.
class Group final : public Tween, public TweenListener {
public:
    enum class Kind { Sequence, Parallel };

    Group(GameObject& owner, Kind kind, std::vector<Step> steps, int rounds)
        : Tween(&owner, OpenEnded{}),
          runner_(owner.scene().tweens()),
          owner_(owner),
          kind_(kind),
          steps_(std::move(steps)),
          roundsLeft_(rounds) {}

    // Starts the first steps (all of them, in parallel); called once the group is in the runner.
    void Open() {
        if (roundsLeft_ < 1 || steps_.empty()) {
            Done();
            return;
        }
        if (kind_ == Kind::Sequence) {
            Advance();
            return;
        }
        opening_ = true;  // a part completed by a call meanwhile must not end the group early
        for (const Step& step : steps_)
            if (!StartPart(step)) return;
        opening_ = false;
        if (waiting_ == 0) Done();
    }

private:
    void Apply(float) override {}
    void Ended() override { runner_.StopPartsOf(*this); }

    void PartEnded(bool completed) override {
        if (!IsPlaying()) return;
        --waiting_;
        if (!completed) {
            runner_.Stop(*this);
        } else if (kind_ == Kind::Sequence) {
            Advance();
        } else if (waiting_ == 0 && !opening_) {
            Done();
        }
    }

    // Starts steps of the sequence until one has to be waited for, or completes after the last.
    void Advance() {
        while (IsPlaying() && waiting_ == 0) {
            if (next_ == steps_.size()) {
                if (--roundsLeft_ < 1) {
                    Done();
                    return;
                }
                next_ = 0;
            }
            if (!StartPart(steps_[next_++])) return;
        }
    }

    // Starts one step and watches its tween; false when the step stopped this group.
    bool StartPart(const Step& step) {
        Tween* part = step(owner_);
        if (!IsPlaying()) {
            if (part != nullptr) runner_.Stop(*part);
            return false;
        }
        if (part != nullptr && part->IsPlaying()) {
            ++waiting_;
            runner_.Watch(*part, *this);
        }
        return true;
    }

    void Done() { runner_.Complete(*this, runner_.StartMoment()); }

    TweenRunner& runner_;
    GameObject& owner_;
    Kind kind_;
    std::vector<Step> steps_;
    int roundsLeft_;
    std::size_t next_ = 0;
    int waiting_ = 0;  // parts still playing
    bool opening_ = false;
};

Tween* StartGroup(GameObject& owner, Group::Kind kind, std::vector<Step> steps, int rounds) {
    auto made = std::make_unique<Group>(owner, kind, std::move(steps), rounds);
    Group& group = *made;
    owner.scene().tweens().Add(std::move(made));
    group.Open();
    return &group;
}

Step GroupStep(Group::Kind kind, std::vector<Step> steps, int rounds) {
    return Step([kind, steps = std::move(steps), rounds](GameObject& owner) {
        return StartGroup(owner, kind, steps, rounds);
    });
}

}  // namespace

Step Delay(float seconds) {
    return Step([seconds](GameObject& owner) {
        return &owner.scene().tweens().Add(std::make_unique<Pause>(owner, seconds));
    });
}

Step Call(std::function<void()> call) {
    return Step([call = std::move(call)](GameObject&) -> Tween* {
        if (call) call();
        return nullptr;
    });
}

Step Play(std::function<Tween*()> make) {
    return Step([make = std::move(make)](GameObject&) { return make ? make() : nullptr; });
}

Step Sequence(std::vector<Step> steps) {
    return GroupStep(Group::Kind::Sequence, std::move(steps), 1);
}

Step Parallel(std::vector<Step> steps) {
    return GroupStep(Group::Kind::Parallel, std::move(steps), 1);
}

Step Repeat(int times, Step step) {
    return GroupStep(Group::Kind::Sequence, {std::move(step)}, times);
}

void Run(GameObject& owner, Step step) { Sequence({std::move(step)})(owner); }

}  // namespace engine::tween
