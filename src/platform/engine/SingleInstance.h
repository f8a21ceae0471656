#pragma once
// A component of which the scene holds one, reached through its static `instance` (the service
// locator of the managers). The engine sets `instance` when it creates the component, before any
// Awake of its batch, so every manager of a batch is reachable from every Awake of it; it clears it
// after OnDestroy, unless a newer one has taken its place meanwhile (a later one replaces an
// earlier one).
#include "Component.h"
#include "References.h"

namespace engine {

template <class Derived, class Base = Component>
class SingleInstance : public Behaviour<Derived, Base> {
public:
    static inline Derived* instance = nullptr;

protected:
    void RegisterInstance() override { instance = static_cast<Derived*>(this); }
    void UnregisterInstance() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace engine
