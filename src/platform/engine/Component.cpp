/*
 * Turns changes of a component's own flag and its object's active state into OnEnable and
 * OnDisable calls, and passes delayed calls and routines to the scene's scheduler with the
 * component as their owner.
 */
#include "Component.h"

#include "GameObject.h"
#include "Log.h"
#include "Scene.h"
#include "Scheduler.h"

namespace engine {

Component::~Component() = default;

Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A component may be switched before it is attached, and scene() needs an object.
    if (enabled && gameObject_ != nullptr) scene().QueueForStart(*this);
    RefreshEnabledState();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

// Compares with the state last reported, so repeated calls run no hook twice; before Awake it does
// nothing.
void Component::RefreshEnabledState() {
    if (!awoken_) return;
    const bool now = isActiveAndEnabled();
    if (now == wasActiveAndEnabled_) return;
    // Stored before the hook runs, so a hook that switches the component again is compared with
    // the new state.
    wasActiveAndEnabled_ = now;
    if (now) {
        OnEnable();
        return;
    }
    if (!gameObject_->activeInHierarchy()) StopAllCoroutines();
    OnDisable();
}

void Component::Invoke(std::string name, float seconds, std::function<void()> operation) {
    scene().scheduler().Invoke(*this, std::move(name), SecondsToTicks(seconds),
                               std::move(operation));
}

void Component::CancelInvoke() { scene().scheduler().CancelInvoke(*this); }

void Component::CancelInvoke(std::string_view name) {
    scene().scheduler().CancelInvoke(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return scene().scheduler().IsInvoking(*this, name);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Only the object's state counts here: a disabled component on an active object can still
    // start a routine.
    if (!gameObject_->activeInHierarchy()) {
        scene().log().Error("Routine not started: '" + gameObject_->name() + "' is inactive");
        return {};
    }
    return scene().scheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { scene().scheduler().StopRoutine(handle); }

void Component::StopAllCoroutines() { scene().scheduler().StopRoutines(*this); }

}  // namespace engine
