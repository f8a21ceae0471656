#pragma once
// The scene: owns every object, runs the frame, owns the clock, tweens, delayed calls and
// routines, routes touch, and hands out the services.
//
// One frame, in order: advance the clock; drain the main-thread queue; route input (UI first,
// then the board); Start for components not yet started; run the fixed steps that are due;
// Update; advance tweens, then delayed calls and routines, on scaled time; apply deferred
// destruction. Start comes before the fixed steps so that no component sees a FixedUpdate before
// the first-frame hooks of the scene have run. Objects created during a pass are not updated in
// that pass; components created after the Start pass start on the next frame.
// After a resume from pause the first frame's delta is clamped to kMaxDeltaAfterPause.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameObject.h"
#include "GameTime.h"
#include "MainThreadQueue.h"
#include "Services.h"
#include "Vec.h"

namespace engine {

class Component;
class CloneMap;
class Log;
class RequiredManagers;
class Scheduler;
class TweenRunner;
class Camera;
class Canvas;
class Button;

struct ScreenSize {
    int width = 720;
    int height = 1280;
};

inline constexpr Ticks kMaxDeltaAfterPause = kTicksPerSecond / 3;

class Scene {
public:
    explicit Scene(Services services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Services& services() const { return services_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Scheduler& scheduler() { return *scheduler_; }
    TweenRunner& tweens() { return *tweens_; }
    ScreenSize screen() const { return screen_; }
    void SetScreen(ScreenSize size) { screen_ = size; }
    // The services' log, or a console log when the scene was built without one.
    Log& log() const;
    bool started() const { return started_; }

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` (objects and components, components re-pointed with CloneMap),
    // placed under `parent` (or as a root) with the original's local placement and names. Awake
    // runs for the new components once the whole copy exists; a clone of an inactive template
    // stays inactive.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject* Find(std::string_view name) const;  // any active object, depth first
    GameObject* FindIncludingInactive(std::string_view name) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    std::size_t rootCount() const;
    GameObject* GetRoot(std::size_t i) const;
    std::size_t ObjectCount() const;  // every live object
    // Every button, in creation order: the look-ups of a button by name or by operation read
    // these instead of walking the whole tree.
    const std::vector<Button*>& buttons() const { return buttons_; }

    // The camera that maps the board to the screen and the UI canvas.
    Camera* mainCamera() const { return mainCamera_; }
    void SetMainCamera(Camera* camera) { mainCamera_ = camera; }
    Canvas* canvas() const { return canvas_; }
    void SetCanvas(Canvas* canvas) { canvas_ = canvas; }

    // Runs the creation hooks of everything built so far, after logging the builder's unset
    // references (UnsetReferences), then stops the game when a manager the builder made is not
    // there (RequiredManagers.h); call once after construction.
    void Start();
    // One line per reference that a component requires and the builder left unset.
    std::vector<std::string> UnsetReferences() const;
    // The managers this scene must hold (those made through AddManager).
    RequiredManagers& requiredManagers() { return *requiredManagers_; }
    const RequiredManagers& requiredManagers() const { return *requiredManagers_; }
    // One frame of `unscaledDelta` real time.
    void Frame(Ticks unscaledDelta);
    // Work posted from other threads; run at the start of the next frame.
    void Post(std::function<void()> work);
    // The same queue for callbacks that may outlive the scene (OnMainThread).
    std::weak_ptr<MainThreadQueue> mainThreadQueue() const { return mainThread_; }

    // Input, in screen pixels (origin top-left), queued and routed at the next frame. A press on
    // an active, interactable UI button (the topmost in hierarchy order wins) holds the pointer
    // until release and runs its onClick only when released over that same button, so a press
    // that slides off cancels; otherwise a press on a board collider (the
    // highest sprite sortingOrder wins) sends OnPointerDown to that object's components, then
    // OnPointerDrag every frame while held, and OnPointerUp on release.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    // The pointer taken away (the window paused or closed under the finger): a dragged board
    // object is released there as by PointerUp, but a held button does not fire.
    void PointerCancel(Vec2 screen);
    // The board object the pointer is holding, if any.
    GameObject* pointerTarget() const { return dragObject_; }
    // Press a button by object name, as a tap on it would; false when no active, interactable
    // button of that name exists.
    bool PressButton(std::string_view objectName);

    // Hooks to every active, enabled component.
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    // Internal: component registration by GameObject.
    void RegisterComponent(Component& component);
    void MarkForDestroy(GameObject& object);
    // Internal: a component that may have become able to start (created, activated, enabled).
    void QueueForStart(Component& component);
    // Internal: an empty list for a walk whose hooks may start another walk, to hand back when
    // done; the frequent activations of small subtrees (a coin popup) then allocate nothing.
    std::vector<Component*> BorrowList();
    void ReturnList(std::vector<Component*> list);

private:
    friend class GameObject;
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        Vec2 screen;
    };
    class AwakeBatch;
    void AwakePending();
    GameObject& CloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                          std::vector<std::pair<const Component*, Component*>>& clones);
    void StartPass();
    template <class Hook>
    void RunPass(const std::vector<Component*>& list, Hook&& hook);
    void RouteInput();
    void HandlePointerDown(Vec2 screen);
    void ReleaseButton(Vec2 screen, bool fires);
    void SendToDragObject(void (Component::*hook)(Vec3), Vec2 screen);
    Vec3 ScreenToBoard(Vec2 screen) const;
    void ApplyDestruction();
    void RunDestroyHooks(GameObject& object);  // OnDisable, then OnDestroy, of the subtree
    void Delete(GameObject& top);

    Services services_;
    GameTime time_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<RequiredManagers> requiredManagers_;
    std::unique_ptr<TweenRunner> tweens_;
    ScreenSize screen_;
    Camera* mainCamera_ = nullptr;
    Canvas* canvas_ = nullptr;
    bool started_ = false;
    bool clampNextDelta_ = false;
    int awakeBatchDepth_ = 0;
    std::unique_ptr<GameObject> root_;    // hidden holder of the scene's roots
    std::vector<Component*> components_;  // in creation order
    // The frame passes' lists: components that may start (queued when created, activated or
    // enabled, so the Start pass never walks the inactive templates and pools), and in creation
    // order those with Update and those with FixedUpdate.
    std::vector<Component*> unstarted_;
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> pendingAwake_;
    std::vector<Button*> buttons_;
    std::vector<std::vector<Component*>> spareLists_;
    std::vector<GameObject*> pendingDestroy_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    // Pointer state.
    std::vector<PointerEvent> pointerEvents_;
    GameObject* dragObject_ = nullptr;
    Button* pressedButton_ = nullptr;
    Vec2 pointer_{};
    bool pointerHeld_ = false;
};

}  // namespace engine
