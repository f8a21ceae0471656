#pragma once
// The managers a built scene must hold: exactly those its builder created through AddManager, so
// the set is stated where each one is made and nowhere else. After the creation hooks,
// Scene::Start checks that each is still the registered instance of its class; one that is gone,
// or was displaced by another of its class, is the builder's fault and stops the game, named.
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "GameObject.h"
#include "Scene.h"

namespace engine {

class Component;

class RequiredManagers {
public:
    template <class T>
    void Add(const T& made) {
        Add(typeid(T), made, [] { return static_cast<const Component*>(T::instance); });
    }
    // The class names, in the order they were made.
    std::vector<std::string> Names() const;
    // One line per manager that is not the registered instance it was made as; none when sound.
    std::vector<std::string> Problems() const;

private:
    struct Entry {
        std::string name;
        std::string objectName;
        const Component* made;  // compared only: it may be gone
        std::function<const Component*()> registered;
    };
    void Add(const std::type_info& type, const Component& made,
             std::function<const Component*()> registered);

    std::vector<Entry> entries_;
};

// Adds manager T to `object` as one the scene must hold.
template <class T, class... Args>
T& AddManager(GameObject& object, Args&&... args) {
    T& manager = object.AddComponent<T>(std::forward<Args>(args)...);
    object.scene().requiredManagers().Add(manager);
    return manager;
}

}  // namespace engine
