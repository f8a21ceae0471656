/*
 * Keeps the object tree, its active state and its transforms consistent while objects are moved,
 * switched or destroyed. Each object stores only local values; world position, scale, rotation and
 * activity are worked out by walking up the parents on every request. Ownership moves between
 * child lists through Detach and Adopt, and a change of effective activity reaches the components
 * through PropagateActiveChange. Destroying only marks the subtree and tells the scene.
 */
#include "GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Component.h"
#include "Log.h"
#include "Scene.h"

namespace engine {

const std::type_info& TypeOf(const Component& component) { return typeid(component); }

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

namespace {

// Positive angles turn counterclockwise with y up: (1, 0) by 90 degrees becomes (0, 1). z is
// untouched.
Vec3 RotateZ(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale factor flattens that axis; undoing it gives 0 instead of a division by zero.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

Vec3 Multiply(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vec3 Divide(Vec3 a, Vec3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The effective state is compared before and after, so switching an object under an inactive
    // parent changes its own flag but runs no hooks.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (wasActive != activeInHierarchy()) PropagateActiveChange();
}

void GameObject::PropagateActiveChange() {
    // Hooks may change the hierarchy, so take the components first.
    std::vector<Component*> affected = scene_->BorrowList();
    ForEachInSubtree([&](GameObject& o) {
        for (auto& c : o.components_) affected.push_back(c.get());
    });
    if (activeInHierarchy())
        for (Component* c : affected) scene_->QueueForStart(*c);
    // Each component works out its state anew here, so if an earlier hook switched the object
    // back, the later ones follow the current state rather than the one that started this pass.
    for (Component* c : affected) c->RefreshEnabledState();
    scene_->ReturnList(std::move(affected));
}

// A root has a null parent_, yet its owner is the child list of the scene's root_ object; parent()
// therefore never shows that holder for a root.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : scene_->root_->children_;
}

// The object must be in its sibling list, as the search result is used unchecked. The caller
// receives ownership; dropping the result would free the object with its subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child) { children_.push_back(std::move(child)); }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent != nullptr) {
        // Accepting a descendant as parent would close a loop, and every walk up the parents would
        // then run forever.
        if (newParent->scene_ != scene_ || newParent == this || newParent->IsDescendantOf(*this)) {
            scene_->log().Error("Cannot make '" + newParent->name() + "' the parent of '" + name_ +
                                "'");
            return;
        }
    }
    // World values depend on the parent chain, so they are read before the object moves.
    const Vec3 worldPosition = position();
    const Vec3 worldScale = lossyScale();
    const float worldRotation = rotation();
    const bool wasActive = activeInHierarchy();

    GameObject& owner = newParent != nullptr ? *newParent : *scene_->root_;
    // Detach finds the owning list through parent_, so this has to come before parent_ is
    // reassigned.
    owner.Adopt(Detach());
    parent_ = newParent;

    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        // Dividing by the new parent's world scale keeps the size: world scale 2 under a parent of
        // scale 4 gives local scale 0.5.
        localScale_ = parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale;
        localRotation_ = parent_ ? worldRotation - parent_->rotation() : worldRotation;
    }
    // Keep "everything below a destroyed object is destroyed" true in both directions.
    if (owner.destroyed_ && !destroyed_)
        MarkSubtreeDestroyed();
    else if (destroyed_ && !owner.destroyed_)
        scene_->MarkForDestroy(*this);
    // Moving between active and inactive parents changes the effective state though activeSelf_
    // stays the same. The hooks run last, when hierarchy, transform and destroyed flags are
    // settled.
    if (wasActive != activeInHierarchy()) PropagateActiveChange();
}

GameObject* GameObject::Find(std::string_view childName) const {
    for (auto& child : children_)
        if (child->name_ == childName) return child.get();
    return nullptr;
}

// Empty parts are skipped, so "a//b" finds the same object as "a/b". A missing part ends the walk
// with null, as does a path without any names.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* from = this;
    GameObject* found = nullptr;
    while (from != nullptr && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        found = from->Find(part);
        from = found;
    }
    return found;
}

int GameObject::GetSiblingIndex() const {
    auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (current == target) return;
    auto owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The target is the index after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    siblings.insert(siblings.begin() + target, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

bool GameObject::ComesBefore(const GameObject& other) const {
    // The chains from each object up to its root; below the last shared ancestor the walk takes
    // siblings in order, and an ancestor comes before everything under it.
    auto chain = [](const GameObject* o) {
        std::vector<const GameObject*> up;
        for (; o != nullptr; o = o->parent_) up.push_back(o);
        return up;
    };
    const std::vector<const GameObject*> mine = chain(this), theirs = chain(&other);
    // The chains run from object to root, so reading them backwards starts at the roots and skips
    // the shared ancestors.
    auto a = mine.rbegin(), b = theirs.rbegin();
    for (; a != mine.rend() && b != theirs.rend() && *a == *b; ++a, ++b) {
    }
    // This object is an ancestor of the other, or the same object, in which case the answer is
    // false.
    if (a == mine.rend()) return b != theirs.rend();
    if (b == theirs.rend()) return false;
    return (*a)->GetSiblingIndex() < (*b)->GetSiblingIndex();
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 GameObject::lossyScale() const {
    return parent_ ? Multiply(parent_->lossyScale(), localScale_) : localScale_;
}

float GameObject::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

// Scales, then rotates, then shifts, once per level up to the root. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) becomes (2, 0), (0, 2) and finally (5, 2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    const Vec3 inParent = RotateZ(Multiply(local, localScale_), localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first: (5, 2) in that example goes back
// through (0, 2) and (2, 0) to (1, 0). An axis with zero scale comes back as 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Divide(RotateZ(inParent - localPosition_, -localRotation_), localScale_);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Set before registration, since the component reaches its scene through this pointer.
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_->RegisterComponent(ref);
}

void GameObject::MarkSubtreeDestroyed() {
    ForEachInSubtree([](GameObject& o) { o.destroyed_ = true; });
}

void GameObject::Destroy() {
    // A second call, or one on an object below a destroyed parent, does not reach the scene again.
    if (destroyed_) return;
    MarkSubtreeDestroyed();
    scene_->MarkForDestroy(*this);
}

}  // namespace engine
