#pragma once
// A scene object: name, tag, active flag, a place in the hierarchy, a 2D transform (position and
// scale in 3D, rotation about z) and its components. The parent owns its children; the scene owns
// the roots. Destruction is deferred to the frame's safe point.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Vec.h"

namespace engine {

class Component;
// The dynamic type of a component (defined where Component is complete, so this header need not
// include it).
const std::type_info& TypeOf(const Component& component);
class Scene;
class GameObject;

// Shows or hides an optional scene part: a window's parts may be left out of a scene.
void SetShown(GameObject* object, bool shown);

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Active state: own flag and in hierarchy (own flag and every ancestor's). Changing it runs
    // the enable/disable hooks of the components whose effective state changed.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy. A null parent makes the object a root of the scene. Parenting an object to itself,
    // to one of its descendants or to an object of another scene is refused with a log line.
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const {  // null when out of range
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    GameObject* Find(std::string_view childName) const;  // direct child by name
    GameObject* FindPath(std::string_view path) const;   // "a/b/c" through direct children
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const GameObject& ancestor) const;
    // True when a depth-first walk of the scene meets this object before `other`.
    bool ComesBefore(const GameObject& other) const;

    // Transform. Rotation is degrees about z (the game is flat).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 position() const;  // world position
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;  // world scale
    float rotation() const;   // world rotation
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. AddComponent runs the creation hook (Awake) at once when the scene is already
    // running, or when the scene is started otherwise.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    // A final class is found by its exact type, which is much cheaper than a cast that walks the
    // class tree: the board looks up its axes and boxes on every payout.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            Component* component = c.get();
            if constexpr (std::is_final_v<T>) {
                if (TypeOf(*component) == typeid(T)) return static_cast<T*>(component);
            } else if (auto* t = dynamic_cast<T*>(component)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks the object (and its subtree) for destruction at the frame's safe point; from then on
    // destroyed() is true and its tweens, delayed calls and routines no longer run.
    void Destroy();
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class TweenRunner;
    void AttachComponent(std::unique_ptr<Component> component);
    // Runs the enable/disable hooks of the subtree's components whose effective state changed.
    void PropagateActiveChange();
    // The vector that owns this object: the parent's children, or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child);  // appends as last child
    void MarkSubtreeDestroyed();
    template <class F>
    void ForEachInSubtree(F&& visit);

    Scene* scene_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    // Tweens playing on this object: killing the tweens of an object without any (every coin
    // popup and axe cycle does) need not look through the scene's tweens.
    int playingTweens_ = 0;
};

template <class F>
void GameObject::ForEachInSubtree(F&& visit) {
    visit(*this);
    for (auto& child : children_) child->ForEachInSubtree(visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
