#pragma once
// The scene: owns every object, runs the frame, owns the clock, tweens, delayed calls and
// routines, routes touch, and hands out the services.
//
// One frame, in order: drain the main-thread queue; route input (UI first, then the board); run
// the fixed steps that are due; Start for components not yet started; Update; advance tweens,
// then delayed calls and routines, on scaled time; apply deferred destruction.
// Objects created during a pass are not updated in that pass.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameObject.h"
#include "GameTime.h"
#include "Services.h"
#include "Vec.h"

namespace engine {

class Component;
class Scheduler;
class TweenRunner;
class Camera;
class Canvas;
class Button;

struct ScreenSize {
    int width = 720;
    int height = 1280;
};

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

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` (objects and components, components re-pointed with CloneMap),
    // placed under `parent` (or as a root). Awake runs for the new components; a clone of an
    // inactive template stays inactive.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject* Find(std::string_view name) const;         // any active object, depth first
    GameObject* FindIncludingInactive(std::string_view name) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    std::size_t rootCount() const;
    GameObject* GetRoot(std::size_t i) const;
    std::size_t ObjectCount() const;                        // every live object

    // The camera that maps the board to the screen and the UI canvas.
    Camera* mainCamera() const { return mainCamera_; }
    void SetMainCamera(Camera* camera) { mainCamera_ = camera; }
    Canvas* canvas() const { return canvas_; }
    void SetCanvas(Canvas* canvas) { canvas_ = canvas; }

    // Runs the creation hooks of everything built so far; call once after construction.
    void Start();
    // One frame of `unscaledDelta` real time.
    void Frame(Ticks unscaledDelta);
    // Work posted from other threads; run at the start of the next frame.
    void Post(std::function<void()> work);

    // Input, in screen pixels (origin top-left). UI buttons take a press first; otherwise a press
    // on a board collider starts that object's drag, which follows the pointer every frame until
    // release.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    // Press a button by object name, as a tap on it would; false when no active, interactable
    // button of that name exists.
    bool PressButton(std::string_view objectName);

    void ApplicationPause(bool paused);
    void ApplicationQuit();

    // Internal: component registration by GameObject.
    void RegisterComponent(Component& component);
    void MarkForDestroy(GameObject& object);

private:
    Services services_;
    GameTime time_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenRunner> tweens_;
    ScreenSize screen_;
    Camera* mainCamera_ = nullptr;
    Canvas* canvas_ = nullptr;
    bool started_ = false;
    std::unique_ptr<GameObject> root_;   // hidden holder of the scene's roots
    std::vector<Component*> components_; // in creation order, for the passes
    std::vector<Component*> pendingAwake_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<std::function<void()>> posted_;
    // Drag state.
    Component* dragTarget_ = nullptr;
    GameObject* dragObject_ = nullptr;
    Vec2 pointer_{};
    bool pointerHeld_ = false;
};

}  // namespace engine
