/*
 * Builds the tweens that animate an object's position, scale, rotation or colour, or a plain
 * number, and holds the easing curves. Each factory in the tween namespace packs a reader, a
 * writer and an end-value function into a LerpTween and hands it to the scene's TweenRunner, which
 * owns it. The returned reference lets the caller chain Delay, SetEase, OnComplete and Then. The
 * start value is read in Begin rather than at creation, so a delayed tween sets off from wherever
 * the object is by then.
 */
#include "Tween.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "GameObject.h"
#include "Log.h"
#include "Scene.h"
#include "TweenRunner.h"
#include "Ui.h"

namespace engine {

// Both ends are pinned to exactly 0 and 1, so rounding inside a curve cannot leave a finished
// tween short of its target. In between, the Back curves leave that range, so a writer must accept
// values beyond its start and end.
float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5; at t = 0.75 the second gives 1 - 2
            // * 0.0625 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::OutBack: {
            const float u = t - 1;
            // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088.
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InBack:
            // Pulls back first: at t = 0.5 the result is about -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            // Four parabolas joined where each reaches 1. The later ones shift t to their own
            // lowest point: the second spans 1/d to 2/d, dips to 0.75 at 1.5/d and is back at 1 at
            // 2/d, where the third takes over.
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) {
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    // A value that matches no case eases linearly.
    return t;
}

Tween& Tween::Delay(float seconds) {
    delay_ = SecondsToTicks(seconds > 0 ? seconds : 0);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Holds one callback, so a second OnComplete replaces the first, whereas Then appends to a
    // list.
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::Then(std::function<Tween*()> nextStep) {
    chain_.push_back(std::move(nextStep));
    return *this;
}

namespace {

// Every tween kind: read the start value when the delay has passed, write the interpolation. The
// kind's reader, writer and end are held as they are, not as std::function: every payout makes
// several tweens, and every frame writes each one playing.
template <class T, class Read, class Write, class EndFromStart>
class LerpTween final : public Tween {
public:
    LerpTween(GameObject& target, float duration, Read read, Write write, EndFromStart end)
        : Tween(&target, duration),
          read_(std::move(read)),
          write_(std::move(write)),
          end_(std::move(end)) {}

private:
    // The end may depend on the start, so it is worked out here, once, after the start has been
    // read.
    void Begin() override {
        from_ = read_();
        to_ = end_(from_);
    }
    void Apply(float eased) override { write_(Lerp(from_, to_, eased)); }

    Read read_;
    Write write_;
    EndFromStart end_;
    T from_{}, to_{};
};

template <class T, class Read, class Write, class EndFromStart>
Tween& Make(GameObject& target, float duration, Read read, Write write, EndFromStart end) {
    // The runner takes ownership; callers get only a reference for chaining setters.
    return target.scene().tweens().Add(std::make_unique<LerpTween<T, Read, Write, EndFromStart>>(
        target, duration, std::move(read), std::move(write), std::move(end)));
}

template <class T, class Read, class Write>
Tween& MakeTo(GameObject& target, float duration, Read read, Write write, T to) {
    return Make<T>(target, duration, std::move(read), std::move(write),
                   [to](const T&) { return to; });
}

// One axis of a position: reads and writes that axis only, keeping the others as they are then.
Tween& AxisTo(GameObject& target, float value, float duration, bool world, float Vec3::*axis) {
    // The target is captured by reference here, as in the other factories, so the tween must not
    // be applied after the object is freed.
    auto read = [&target, world, axis] {
        return (world ? target.position() : target.localPosition()).*axis;
    };
    // The position is read afresh on every write, so an x tween and a y tween playing together on
    // one object do not undo each other.
    auto write = [&target, world, axis](const float& v) {
        Vec3 p = world ? target.position() : target.localPosition();
        p.*axis = v;
        world ? target.SetPosition(p) : target.SetLocalPosition(p);
    };
    return MakeTo<float>(target, duration, read, write, value);
}

Tween& AnchorTo(GameObject& target, float value, float duration, float Vec2::*axis) {
    auto* rect = target.GetComponent<RectTransform>();
    if (rect == nullptr)
        target.scene().log().Error("Anchored-position tween on '" + target.name() +
                                   "', which has no RectTransform");
    // Without a RectTransform the tween is still made, reading 0 and writing nothing, so the
    // caller has a valid reference to chain on.
    auto read = [rect, axis] { return rect ? rect->anchoredPosition.*axis : 0.0f; };
    auto write = [rect, axis](const float& v) {
        if (rect) rect->anchoredPosition.*axis = v;
    };
    return MakeTo<float>(target, duration, read, write, value);
}

// The colour a colour tween drives: the sprite's, else the image's, else the text's.
Color* ColorOf(GameObject& target) {
    if (auto* sprite = target.GetComponent<SpriteRenderer>()) return &sprite->color;
    if (auto* image = target.GetComponent<Image>()) return &image->color;
    if (auto* text = target.GetComponent<Text>()) return &text->color;
    target.scene().log().Error("Colour tween on '" + target.name() +
                               "', which has no sprite, image or text");
    return nullptr;
}

template <class EndFromStart>
Tween& ColorTween(GameObject& target, float duration, EndFromStart end) {
    // Looked up when the tween is made, not when it begins, so the pointer refers to the component
    // present now, and that component must outlive the tween. Null turns the writes into no-ops.
    Color* color = ColorOf(target);
    auto read = [color] { return color ? *color : Color{}; };
    auto write = [color](const Color& c) {
        if (color) *color = c;
    };
    return Make<Color>(target, duration, read, write, std::move(end));
}

}  // namespace

namespace tween {

Tween& MoveTo(GameObject& target, Vec3 world, float duration) {
    return MakeTo<Vec3>(
        target, duration, [&target] { return target.position(); },
        [&target](const Vec3& p) { target.SetPosition(p); }, world);
}

Tween& LocalMoveTo(GameObject& target, Vec3 local, float duration) {
    return MakeTo<Vec3>(
        target, duration, [&target] { return target.localPosition(); },
        [&target](const Vec3& p) { target.SetLocalPosition(p); }, local);
}

Tween& MoveX(GameObject& target, float worldX, float duration) {
    return AxisTo(target, worldX, duration, true, &Vec3::x);
}
Tween& MoveY(GameObject& target, float worldY, float duration) {
    return AxisTo(target, worldY, duration, true, &Vec3::y);
}
Tween& LocalMoveX(GameObject& target, float localX, float duration) {
    return AxisTo(target, localX, duration, false, &Vec3::x);
}
Tween& LocalMoveY(GameObject& target, float localY, float duration) {
    return AxisTo(target, localY, duration, false, &Vec3::y);
}
Tween& AnchorPosX(GameObject& target, float anchoredX, float duration) {
    return AnchorTo(target, anchoredX, duration, &Vec2::x);
}
Tween& AnchorPosY(GameObject& target, float anchoredY, float duration) {
    return AnchorTo(target, anchoredY, duration, &Vec2::y);
}

Tween& ScaleTo(GameObject& target, Vec3 scale, float duration) {
    return MakeTo<Vec3>(
        target, duration, [&target] { return target.localScale(); },
        [&target](const Vec3& s) { target.SetLocalScale(s); }, scale);
}

// Interpolates the plain number of degrees without seeking the shorter way round: from 350 to 10
// it turns back through 340 degrees, not forward through 20.
Tween& RotateTo(GameObject& target, float degrees, float duration) {
    return MakeTo<float>(
        target, duration, [&target] { return target.localRotation(); },
        [&target](const float& r) { target.SetLocalRotation(r); }, degrees);
}

Tween& ColorTo(GameObject& target, Color color, float duration) {
    return ColorTween(target, duration, [color](const Color&) { return color; });
}

// The end colour is the start colour with only alpha replaced, so a tint changed during the delay
// is kept: fading (1, 0.5, 0, 1) to 0 ends at (1, 0.5, 0, 0). Once playing, each write sets the
// whole colour, so a tint changed meanwhile is overwritten.
Tween& FadeTo(GameObject& target, float alpha, float duration) {
    return ColorTween(target, duration, [alpha](const Color& from) {
        Color to = from;
        to.a = alpha;
        return to;
    });
}

// The owner supplies the scene and is the tween's target, but none of its properties are read or
// written. With an empty setter the tween only passes time.
Tween& Value(GameObject& owner, float from, float to, float duration,
             std::function<void(float)> setter) {
    return MakeTo<float>(
        owner, duration, [from] { return from; },
        [setter = std::move(setter)](const float& v) {
            if (setter) setter(v);
        },
        to);
}

void Kill(GameObject& target, bool complete) { target.scene().tweens().Kill(target, complete); }

int CountOf(const GameObject& target) { return target.scene().tweens().CountOf(target); }

}  // namespace tween
}  // namespace engine
