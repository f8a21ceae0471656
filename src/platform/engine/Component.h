#pragma once
// A component attached to a scene object, with the life cycle the game relies on:
//   Awake        when created (managers are already registered in their static instance);
//   OnEnable     each time it becomes active and enabled;
//   Start        once, before its first Update, and only after every object of the scene exists;
//   Update       every frame; FixedUpdate every fixed step;
//   OnDisable    each time it stops being active and enabled (its routines stop);
//   OnDestroy    when its object is destroyed;
//   OnApplicationPause(bool) / OnApplicationQuit  from the backend.
// Touch on an object with a collider arrives as OnPointerDown / OnPointerDrag / OnPointerUp.
//
// Awake runs for every component at creation, on active and inactive objects alike, so every
// manager registers before any Start; OnEnable follows once all Awakes of that batch have run.
//
// Delayed calls are named operations: Invoke("AutoOpen", 1.0f, [this] { AutoOpen(); }) runs the
// operation after 1 s of scaled time; CancelInvoke() drops all of this component's delayed calls.
// As in the common engines, delayed calls keep running while the object is inactive and end only
// with the component's destruction or a cancel; routines stop when the object is deactivated.
// Routines are C++20 coroutines (see Routine.h) owned by the component.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "Lifetime.h"
#include "Routine.h"
#include "Vec.h"

namespace engine {

class GameObject;
class Scene;
class CloneMap;
class References;

class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = default;  // copied by Clone(); gameObject is re-set
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Scene& scene() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Expires when this component is freed (what a signal's listener is bound to).
    std::weak_ptr<const void> lifetime() const { return lifetime_.Watch(); }

    // Delayed calls of an operation by name, on scaled time.
    void Invoke(std::string name, float seconds, std::function<void()> operation);
    void CancelInvoke();  // all of this component's delayed calls
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // Routines: run at once up to the first co_await; stop when the component's object is
    // deactivated or destroyed, or when stopped here. Disabling only the component leaves them
    // running. Starting one on an inactive object is refused with a log line (empty handle).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Copy of this component for a cloned object; CloneMap lets it re-point references to
    // objects and components inside the cloned subtree (OnCloned).
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void OnCloned(const CloneMap&) {}

    // Life cycle hooks (public so the scene and backends can call them).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Touch on this object's collider; `world` is the touch point in board coordinates.
    virtual void OnPointerDown(Vec3 /*world*/) {}
    virtual void OnPointerDrag(Vec3 /*world*/) {}
    virtual void OnPointerUp(Vec3 /*world*/) {}

    // Which per-frame hooks the concrete class overrides: the frame passes visit only those, so
    // the many components without an Update (sprites, texts, markers) cost nothing per frame.
    struct FrameHooks {
        bool update = true;
        bool fixedUpdate = true;
    };
    virtual FrameHooks frameHooks() const { return {}; }

    // The references the scene builder must set (References.h); checked before the first frame.
    virtual void RequiredReferences(References&) const {}

protected:
    // A single-instance manager's static `instance` (SingleInstance.h): set before the Awakes of
    // its batch, cleared after the OnDestroy hooks of everything destroyed with it.
    virtual void RegisterInstance() {}
    virtual void UnregisterInstance() {}

private:
    friend class GameObject;
    friend class Scene;
    // Runs OnEnable or OnDisable when isActiveAndEnabled() differs from what the hooks last said.
    void RefreshEnabledState();
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;  // in the scene's list of components that may start
    bool wasActiveAndEnabled_ = false;
    bool destroyHooksRun_ = false;
    Lifetime lifetime_;
};

// Base for concrete components: supplies Clone() by copy construction.
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // A hook taken from Component itself was not overridden anywhere below it.
    Component::FrameHooks frameHooks() const override {
        return {
            .update = !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>,
            .fixedUpdate = !std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>};
    }
};

// Maps the objects and components of a template subtree to those of its clone.
class CloneMap {
public:
    void Add(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void Add(const Component* from, Component* to) { components_[from] = to; }
    // The clone's counterpart of `original`, or `original` itself when it lies outside the
    // cloned subtree (a reference to a shared manager stays as it is).
    GameObject* Map(GameObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? original : it->second;
    }
    template <class T>
    T* Map(T* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void Remap(T*& pointer) const {
        pointer = Map(pointer);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
