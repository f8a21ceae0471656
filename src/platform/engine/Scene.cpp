/*
 * Takes a tree of game objects through its life: creation and cloning, Awake and Start hooks, the
 * frame loop, pointer input and deferred destruction. Components register in flat lists, and the
 * update passes work through these instead of the tree. Frame keeps a fixed order: time, posted
 * work, input, Start hooks, fixed updates, updates, tweens, routines, destruction. The tree owns
 * the objects while the lists hold raw pointers, so a destroyed object stays in memory until
 * ApplyDestruction, where Delete takes its components out of the lists before the subtree is
 * detached.
 */
#include "Scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "Component.h"
#include "Log.h"
#include "References.h"
#include "RequiredManagers.h"
#include "Scheduler.h"
#include "TweenRunner.h"
#include "TypeName.h"
#include "Ui.h"
#include "UiLayout.h"

namespace engine {
namespace {

// Visits a parent before its children and skips the whole subtree of an inactive or destroyed
// object, so a visited object has only active ancestors below the starting point.
template <class F>
void ForEachActive(const GameObject& object, F&& visit) {
    if (!object.activeSelf() || object.destroyed()) return;
    visit(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) ForEachActive(*object.GetChild(i), visit);
}

template <class F>
void ForEachLive(const GameObject& object, F&& visit) {
    if (object.destroyed()) return;
    visit(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) ForEachLive(*object.GetChild(i), visit);
}

bool Runnable(const Component& c) { return !c.gameObject().destroyed() && c.isActiveAndEnabled(); }

}  // namespace

// Holds back Awake while a batch of components is created (a clone), then runs it for all.
class Scene::AwakeBatch {
public:
    // Batches may nest: the depth is counted, and only the end of the outermost one runs the
    // hooks. Before the scene has started, the components just stay pending until Start.
    explicit AwakeBatch(Scene& scene) : scene_(scene) { ++scene_.awakeBatchDepth_; }
    ~AwakeBatch() {
        if (--scene_.awakeBatchDepth_ == 0 && scene_.started_) scene_.AwakePending();
    }
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;

private:
    Scene& scene_;
};

Scene::Scene(Services services)
    : services_(services),
      scheduler_(std::make_unique<Scheduler>(time_, log())),
      requiredManagers_(std::make_unique<RequiredManagers>()),
      tweens_(std::make_unique<TweenRunner>(time_, log())),
      root_(std::make_unique<GameObject>(*this, "")) {}

Scene::~Scene() {
    // A closing scene disables and destroys everything, so managers can let go of their instance.
    // They let go only after the last OnDestroy: every closing hook still reaches every manager.
    const std::vector<Component*> all = components_;
    // The loops run over a copy, because a hook may add components and so reallocate components_.
    for (Component* c : all) {
        if (!c->wasActiveAndEnabled_) continue;
        c->wasActiveAndEnabled_ = false;
        c->OnDisable();
    }
    for (Component* c : all)
        if (c->awoken_) c->OnDestroy();
    for (Component* c : all)
        if (c->awoken_) c->UnregisterInstance();
    // Routines and tweens are dropped while the objects still exist, and the camera and canvas
    // pointers are cleared before the tree they point into is freed.
    scheduler_->Clear();
    tweens_->Clear();
    mainCamera_ = nullptr;
    canvas_ = nullptr;
    root_.reset();
}

Log& Scene::log() const {
    static ConsoleLog fallback;
    return services_.log != nullptr ? *services_.log : fallback;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent != nullptr && &parent->scene() != this) {
        log().Error("CreateObject: the parent of '" + name +
                    "' belongs to another scene; made a root");
        parent = nullptr;
    }
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    // The nameless root_ owns the top-level objects, yet their parent_ stays null, so code that
    // walks upwards never meets it.
    GameObject& owner = parent != nullptr ? *parent : *root_;
    owner.Adopt(std::move(owned));
    object.parent_ = parent;
    // An object made under a destroyed owner is born destroyed. ApplyDestruction relies on this
    // when it takes everything below a destroyed object to be destroyed too.
    object.destroyed_ = owner.destroyed_;
    return object;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    if (parent != nullptr && &parent->scene() != this) {
        log().Error("Instantiate: the parent of the copy of '" + original.name() +
                    "' belongs to another scene");
        parent = nullptr;
    }
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> clones;
    // Declared after map and clones, so it ends first on return: the Awake hooks of the copies run
    // once OnCloned has been called on all of them.
    AwakeBatch batch(*this);
    GameObject& copy = CloneTree(original, parent, map, clones);
    // This waits until the whole tree is copied, so the map already holds both ends of a reference
    // between two copied objects, whichever was cloned first.
    for (auto& [from, to] : clones) to->OnCloned(map);
    return copy;
}

GameObject& Scene::CloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                             std::vector<std::pair<const Component*, Component*>>& clones) {
    GameObject& copy = CreateObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localScale_ = original.localScale_;
    copy.localRotation_ = original.localRotation_;
    map.Add(&original, &copy);
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> cloned = component->Clone();
        // The copy starts its own life cycle. The flags are reset before it is attached, since
        // QueueForStart would turn away a component that still looked started or queued.
        cloned->awoken_ = cloned->started_ = cloned->queuedForStart_ =
            cloned->wasActiveAndEnabled_ = cloned->destroyHooksRun_ = false;
        Component* raw = cloned.get();
        copy.AttachComponent(std::move(cloned));
        map.Add(component.get(), raw);
        clones.emplace_back(component.get(), raw);
    }
    // Taken first: a copy placed inside its own original must not be copied again.
    std::vector<const GameObject*> children;
    for (const auto& child : original.children_) children.push_back(child.get());
    for (const GameObject* child : children) CloneTree(*child, &copy, map, clones);
    return copy;
}

// Returns the first match in tree order, parents before children. The walk goes on after a match,
// so the cost is that of the whole active tree.
GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto& root : root_->children_)
        ForEachActive(*root, [&](const GameObject& o) {
            if (found == nullptr && o.name() == name) found = const_cast<GameObject*>(&o);
        });
    return found;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto& root : root_->children_)
        ForEachLive(*root, [&](const GameObject& o) {
            if (found == nullptr && o.name() == name) found = const_cast<GameObject*>(&o);
        });
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (auto& root : root_->children_)
        ForEachActive(*root, [&](const GameObject& o) {
            if (o.CompareTag(tag)) found.push_back(const_cast<GameObject*>(&o));
        });
    return found;
}

std::size_t Scene::rootCount() const { return root_->children_.size(); }

GameObject* Scene::GetRoot(std::size_t i) const { return root_->GetChild(i); }

std::size_t Scene::ObjectCount() const {
    std::size_t count = 0;
    for (auto& root : root_->children_) ForEachLive(*root, [&](const GameObject&) { ++count; });
    return count;
}

// Enters the component in the lists its hooks call for. Before Start, Awake is put off so that a
// scene can be built completely first; afterwards it runs at once, unless an AwakeBatch is open.
void Scene::RegisterComponent(Component& component) {
    components_.push_back(&component);
    QueueForStart(component);
    const Component::FrameHooks hooks = component.frameHooks();
    if (hooks.update) updaters_.push_back(&component);
    if (hooks.fixedUpdate) fixedUpdaters_.push_back(&component);
    pendingAwake_.push_back(&component);
    if (auto* button = dynamic_cast<Button*>(&component)) buttons_.push_back(button);
    if (started_ && awakeBatchDepth_ == 0) AwakePending();
}

void Scene::AwakePending() {
    // Instances of the whole batch, then its Awakes, then OnEnable: a hook may rely on any
    // instance of the batch.
    while (!pendingAwake_.empty()) {
        // The list is taken over before any hook runs. A hook that adds a component re-enters this
        // method, and that nested call must find only the new component, not the rest of this
        // batch.
        const std::vector<Component*> batch = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (Component* c : batch)
            if (!c->awoken_) c->RegisterInstance();
        for (Component* c : batch) {
            if (c->awoken_) continue;
            c->awoken_ = true;
            c->Awake();
        }
        for (Component* c : batch) c->RefreshEnabledState();
    }
}

void Scene::Start() {
    if (started_) return;
    // Checked before any hook runs, so a forgotten reference is logged before an Awake can trip
    // over it. It does not stop the start.
    for (const std::string& line : UnsetReferences()) log().Error(line);
    // Set before the hooks, so that components they create are awakened at once.
    started_ = true;
    AwakePending();
    // Instances are registered in AwakePending, so this check can only follow it.
    const std::vector<std::string> missing = requiredManagers_->Problems();
    if (missing.empty()) return;
    for (const std::string& line : missing) {
        log().Error(line);
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::abort();
}

// Goes through components_ and not the tree, so components on inactive objects are checked as
// well.
std::vector<std::string> Scene::UnsetReferences() const {
    std::vector<std::string> lines;
    for (const Component* c : components_) {
        References references;
        c->RequiredReferences(references);
        for (const std::string& field : references.unset())
            lines.push_back("Scene check: " + ShortTypeName(typeid(*c)) + " on \"" +
                            c->gameObject().name() + "\" has no " + field);
    }
    return lines;
}

void Scene::Frame(Ticks unscaledDelta) {
    if (!started_) Start();
    // The first frame after a resume would otherwise carry the whole time away as one delta.
    if (clampNextDelta_) {
        unscaledDelta = std::min(unscaledDelta, kMaxDeltaAfterPause);
        clampNextDelta_ = false;
    }
    const int fixedSteps = time_.BeginFrame(unscaledDelta);
    mainThread_->Drain();
    RouteInput();
    StartPass();
    time_.SetInFixedStep(true);
    for (int i = 0; i < fixedSteps; ++i)
        RunPass(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
    time_.SetInFixedStep(false);
    RunPass(updaters_, [](Component& c) { c.Update(); });
    tweens_->Advance();
    scheduler_->Advance();
    // Destruction comes last because the passes above hold raw pointers to components; hooks that
    // destroy objects only mark them.
    ApplyDestruction();
}

void Scene::StartPass() {
    // Later ones start next frame. A queued component that cannot run leaves the queue; it comes
    // back when it is activated or enabled.
    const std::size_t count = unstarted_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = unstarted_[i];
        // Three outcomes: started or unable to run leaves the queue, awoken gets its Start, and
        // one not yet awoken keeps its flag and is tried again next frame.
        if (c->started_ || !Runnable(*c)) {
            c->queuedForStart_ = false;
        } else if (c->awoken_) {
            c->started_ = true;
            c->queuedForStart_ = false;
            c->Start();
        }
    }
    // Entries are removed only after the loop, which works by index while Start hooks may append
    // to the same list.
    std::erase_if(unstarted_, [](const Component* c) { return !c->queuedForStart_; });
}

// Hands out a spare list, which is empty but keeps its capacity from earlier use, so repeated
// passes need not allocate. Nested borrowers get separate lists; each should come back through
// ReturnList.
std::vector<Component*> Scene::BorrowList() {
    if (spareLists_.empty()) return {};
    std::vector<Component*> list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

void Scene::ReturnList(std::vector<Component*> list) {
    list.clear();
    spareLists_.push_back(std::move(list));
}

void Scene::QueueForStart(Component& component) {
    // The flag makes repeated calls harmless and saves searching the queue.
    if (component.started_ || component.queuedForStart_) return;
    component.queuedForStart_ = true;
    unstarted_.push_back(&component);
}

template <class Hook>
void Scene::RunPass(const std::vector<Component*>& list, Hook&& hook) {
    // Destruction waits for the safe point, so the list only grows here; what it gains is not
    // run in this pass.
    const std::size_t count = list.size();
    // Indexes rather than iterators, because a hook that creates a component can reallocate the
    // list.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Tested just before each call, so a component that an earlier hook disabled or destroyed
        // is skipped. One that has not had its Start gets no update yet.
        if (c->started_ && Runnable(*c)) hook(*c);
    }
}

void Scene::Post(std::function<void()> work) { mainThread_->Post(std::move(work)); }

// The pointer calls only queue an event; RouteInput handles them in order at the next frame.
void Scene::PointerDown(Vec2 screen) {
    pointerEvents_.push_back({PointerEvent::Kind::Down, screen});
}
void Scene::PointerMove(Vec2 screen) {
    pointerEvents_.push_back({PointerEvent::Kind::Move, screen});
}
void Scene::PointerUp(Vec2 screen) { pointerEvents_.push_back({PointerEvent::Kind::Up, screen}); }
void Scene::PointerCancel(Vec2 screen) {
    pointerEvents_.push_back({PointerEvent::Kind::Cancel, screen});
}

void Scene::RouteInput() {
    // Events queued by a handler during this loop go to the emptied list and wait for the next
    // frame.
    const std::vector<PointerEvent> events = std::move(pointerEvents_);
    pointerEvents_.clear();
    for (const PointerEvent& event : events) {
        pointer_ = event.screen;
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                if (pointerHeld_) break;  // one pointer
                pointerHeld_ = true;
                HandlePointerDown(event.screen);
                break;
            case PointerEvent::Kind::Move:
                // Sliding off the pressed button ends its held state and sliding back restores it;
                // no other button takes over the press.
                if (pressedButton_ != nullptr)
                    pressedButton_->SetHeld(TopmostButtonAt(*this, event.screen) == pressedButton_);
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel:
                if (!pointerHeld_) break;
                pointerHeld_ = false;
                // A cancel lets go of the button without pressing it, while the dragged object
                // gets OnPointerUp in both cases.
                ReleaseButton(event.screen, event.kind == PointerEvent::Kind::Up);
                SendToDragObject(&Component::OnPointerUp, event.screen);
                dragObject_ = nullptr;
                break;
        }
    }
    // Sent once per frame while the pointer is down, even if it did not move, and already in the
    // frame of the press. A press and release within one frame give no drag.
    if (pointerHeld_) SendToDragObject(&Component::OnPointerDrag, pointer_);
}

// A button under the pointer wins over the board. Otherwise the object whose collider holds the
// point and whose sorting order is highest takes the drag until release.
void Scene::HandlePointerDown(Vec2 screen) {
    if (Button* button = TopmostButtonAt(*this, screen)) {
        pressedButton_ = button;  // the pointer stays with the UI until release
        button->SetHeld(true);
        return;
    }
    if (mainCamera_ == nullptr) return;
    const Vec3 world = ScreenToBoard(screen);
    GameObject* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (auto& root : root_->children_)
        ForEachActive(*root, [&](const GameObject& o) {
            const auto* collider = o.GetComponent<BoxCollider2D>();
            if (collider == nullptr || !collider->isActiveAndEnabled() ||
                !collider->Contains(world))
                return;
            const auto* sprite = o.GetComponent<SpriteRenderer>();
            const int order = sprite != nullptr ? sprite->sortingOrder : 0;
            // An object without a sprite counts as order 0. With orders 2, 5 and 5 in tree order,
            // the third object wins.
            if (order >= bestOrder) {  // ties go to the later object, which draws on top
                best = const_cast<GameObject*>(&o);
                bestOrder = order;
            }
        });
    dragObject_ = best;
    SendToDragObject(&Component::OnPointerDown, screen);
}

void Scene::ReleaseButton(Vec2 screen, bool fires) {
    // Cleared before Press, so the handler already finds the pointer free of this button.
    Button* button = std::exchange(pressedButton_, nullptr);
    if (button == nullptr) return;
    button->SetHeld(false);
    // The press counts only if the pointer is released over the same button and nothing covers it
    // there.
    if (fires && TopmostButtonAt(*this, screen) == button) button->Press();
}

void Scene::SendToDragObject(void (Component::*hook)(Vec3), Vec2 screen) {
    if (dragObject_ == nullptr || dragObject_->destroyed() || !dragObject_->activeInHierarchy())
        return;
    const Vec3 world = ScreenToBoard(screen);
    // The receivers are listed first, because a hook may add components to the object. Each is
    // tested again before its call, so the rest are skipped once a hook destroys it.
    std::vector<Component*> receivers;
    for (auto& c : dragObject_->components_) receivers.push_back(c.get());
    for (Component* c : receivers)
        if (Runnable(*c)) (c->*hook)(world);
}

Vec3 Scene::ScreenToBoard(Vec2 screen) const {
    return mainCamera_ != nullptr ? mainCamera_->ScreenToWorld(screen)
                                  : Vec3{screen.x, screen.y, 0};
}

// Presses by name without a pointer event, so the held state and pressedButton_ are not touched
// here. False when no button matches or Press itself returns false.
bool Scene::PressButton(std::string_view objectName) {
    Button* target = FirstActiveButton(buttons_, [&](const Button& button) {
        return button.interactable && button.gameObject().name() == objectName;
    });
    return target != nullptr && target->Press();
}

void Scene::ApplicationPause(bool paused) {
    const std::vector<Component*> all = components_;
    for (Component* c : all)
        if (c->awoken_ && Runnable(*c)) c->OnApplicationPause(paused);
    // Read by the next Frame, which then limits its delta.
    if (!paused) clampNextDelta_ = true;
}

void Scene::ApplicationQuit() {
    const std::vector<Component*> all = components_;
    for (Component* c : all)
        if (c->awoken_ && Runnable(*c)) c->OnApplicationQuit();
}

// The same object may be entered more than once; ApplyDestruction removes the repeats.
void Scene::MarkForDestroy(GameObject& object) { pendingDestroy_.push_back(&object); }

void Scene::ApplyDestruction() {
    // Hooks of the dying objects may destroy more; those follow in the next round.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> marked = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Sorting brings repeats together for unique. An object left in twice could be listed as a
        // top twice and deleted twice.
        std::sort(marked.begin(), marked.end());
        marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
        for (GameObject* object : marked) RunDestroyHooks(*object);
        // Only subtree tops are deleted; everything below a destroyed object is destroyed too.
        std::vector<GameObject*> tops;
        // If a parent and its child were both marked, only the parent is a top: deleting it takes
        // the child along.
        for (GameObject* object : marked)
            if (object->destroyed_ && !(object->parent_ && object->parent_->destroyed_))
                tops.push_back(object);
        for (GameObject* top : tops) Delete(*top);
    }
}

// Runs the closing hooks of a whole subtree in three rounds, so during OnDestroy the managers in
// it are still registered.
void Scene::RunDestroyHooks(GameObject& object) {
    std::vector<Component*> dying;
    object.ForEachInSubtree([&](GameObject& o) {
        for (auto& c : o.components_)
            if (!c->destroyHooksRun_) dying.push_back(c.get());
    });
    for (Component* c : dying) {
        // Marked subtrees can overlap, as with a parent and its child; this flag keeps the hooks
        // from running twice.
        c->destroyHooksRun_ = true;
        if (!c->wasActiveAndEnabled_) continue;
        c->wasActiveAndEnabled_ = false;
        // Routines stop before OnDisable, so none of them resumes for a component that has been
        // disabled.
        scheduler_->StopRoutines(*c);
        c->OnDisable();
    }
    for (Component* c : dying)
        if (c->awoken_) c->OnDestroy();
    for (Component* c : dying)
        if (c->awoken_) c->UnregisterInstance();
}

// Clears what the scene, the tweens and the scheduler hold on the subtree, then detaches it. The
// hooks must have run before, since none are called here.
void Scene::Delete(GameObject& top) {
    std::unordered_set<const Component*> dying;
    top.ForEachInSubtree([&](GameObject& o) {
        tweens_->DropTarget(o);
        if (dragObject_ == &o) dragObject_ = nullptr;
        if (pressedButton_ != nullptr && &pressedButton_->gameObject() == &o)
            pressedButton_ = nullptr;
        for (auto& c : o.components_) {
            scheduler_->DropOwner(*c);
            dying.insert(c.get());
        }
    });
    auto isDying = [&](const Component* c) { return dying.contains(c); };
    for (auto* list : {&components_, &unstarted_, &updaters_, &fixedUpdaters_, &pendingAwake_})
        std::erase_if(*list, isDying);
    // Handled apart from the loop above because it is a list of Button pointers.
    std::erase_if(buttons_, isDying);
    if (mainCamera_ != nullptr && isDying(mainCamera_)) mainCamera_ = nullptr;
    if (canvas_ != nullptr && isDying(canvas_)) canvas_ = nullptr;
    top.Detach();
}

}  // namespace engine
