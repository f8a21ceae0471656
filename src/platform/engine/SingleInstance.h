#pragma once
// A component of which the scene holds one, reached through its static `instance` (the service
// locator of the managers). The engine sets `instance` when it creates the component, before any
// Awake of its batch, so every manager of a batch is reachable from every Awake of it; it clears it
// after the OnDestroy hooks of everything destroyed with it (so a closing hook of its neighbours
// still reaches it), unless a newer one has taken its place meanwhile (a later one replaces an
// earlier one).
// Code reaches a manager through Get(), which a built scene guarantees (RequiredManagers.h): a
// missing one is the builder's fault, so Get() stops the game naming it rather than let a null
// slip on. A manager some scenes go without by design is reached through Find(), and its header
// says why it may be absent.
#include <string>
#include <typeinfo>

#include "Component.h"
#include "References.h"

namespace engine {

// Prints which manager `type` is missing and aborts: a programming error, not a player's.
[[noreturn]] void StopForMissingManager(const std::type_info& type);

template <class Derived, class Base = Component>
class SingleInstance : public Behaviour<Derived, Base> {
public:
    static inline Derived* instance = nullptr;

    static Derived& Get() {
        if (instance == nullptr) StopForMissingManager(typeid(Derived));
        return *instance;
    }
    // Null when the scene has none (only for managers that are optional by design).
    static Derived* Find() { return instance; }

protected:
    void RegisterInstance() override { instance = static_cast<Derived*>(this); }
    void UnregisterInstance() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace engine
