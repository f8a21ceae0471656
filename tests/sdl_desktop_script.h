#pragma once
// Playing the real desktop client from a test: a script of steps run one frame at a time from the
// client's frame hook, which acts only through SDL events (mouse presses, moves and releases at
// the screen positions of objects, window events) and looks at the drawn frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/desktop/FrameCapture.h"
#include "platform/desktop/Letterbox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"

namespace engine::sdl::test {

// Where a scene point (screen pixels of the scene) is in the window and in the drawn frame.
inline Vec2 SceneToWindow(SDL_Renderer* renderer, const Scene& scene, Vec2 point) {
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_RenderGetWindow(renderer), &width, &height);
    return Letterbox::Fit(width, height, scene.screen()).SceneToArea(point);
}
inline Vec2 SceneToFrame(SDL_Renderer* renderer, const Scene& scene, Vec2 point) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return Letterbox::Fit(width, height, scene.screen()).SceneToArea(point);
}
inline Vec2 ScreenPointOf(const Scene& scene, const GameObject& object) {
    if (object.GetComponent<RectTransform>()) {
        const Rect rect = UiScreenRect(object);
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    return scene.mainCamera()->WorldToScreen(object.position());
}
// Board units to frame pixels, through the main camera and the letterbox.
inline float FramePixelsPerUnit(SDL_Renderer* renderer, const Scene& scene) {
    const Vec2 a = SceneToFrame(renderer, scene, scene.mainCamera()->WorldToScreen({0, 0, 0}));
    const Vec2 b = SceneToFrame(renderer, scene, scene.mainCamera()->WorldToScreen({1, 0, 0}));
    return b.x - a.x;
}

inline void PushMouse(SDL_Renderer* renderer, Uint32 type, Vec2 window) {
    SDL_Event event{};
    event.type = type;
    const Uint32 windowId = SDL_GetWindowID(SDL_RenderGetWindow(renderer));
    const int x = static_cast<int>(window.x), y = static_cast<int>(window.y);
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = windowId;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

inline void PushKey(SDL_Renderer* renderer, SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(SDL_RenderGetWindow(renderer));
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

inline void PushWindowEvent(SDL_Renderer* renderer, Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(SDL_RenderGetWindow(renderer));
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

// Steps run in order, one call per drawn frame; a step returns true when it is done. The script
// ends the game when its last step is done, or after `maxFrames` as a safety net.
class FrameScript {
public:
    using Step = std::function<bool(Scene&, SDL_Renderer*)>;
    explicit FrameScript(int maxFrames = 60 * 60) : maxFrames_(maxFrames) {}

    FrameScript& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    FrameScript& Do(std::function<void(Scene&, SDL_Renderer*)> action) {
        return Then([action](Scene& scene, SDL_Renderer* renderer) {
            action(scene, renderer);
            return true;
        });
    }
    // Waits until `seconds` of unscaled game time have passed since the step began.
    FrameScript& Wait(double seconds) {
        auto start = std::make_shared<double>(-1);
        return Then([start, seconds](Scene& scene, SDL_Renderer*) {
            if (*start < 0) *start = scene.time().unscaledTime();
            return scene.time().unscaledTime() - *start >= seconds;
        });
    }
    // Waits until the condition holds; gives up (failing the test) after `seconds` of game time.
    FrameScript& WaitFor(std::string what, std::function<bool(Scene&)> condition,
                         double seconds = 10) {
        auto start = std::make_shared<double>(-1);
        return Then([=, this](Scene& scene, SDL_Renderer*) {
            if (*start < 0) *start = scene.time().unscaledTime();
            if (condition(scene)) return true;
            if (scene.time().unscaledTime() - *start >= seconds)
                failure_ = "gave up waiting for " + what;
            return false;
        });
    }
    // A click (press and release) at an object's screen position, over two frames.
    FrameScript& Click(std::string objectName) {
        auto point = std::make_shared<Vec2>();
        return Do([=](Scene& scene, SDL_Renderer* renderer) {
                   const GameObject* object = scene.Find(objectName);
                   if (!object)
                       ADD_FAILURE() << "no active object named " << objectName;
                   else
                       *point = SceneToWindow(renderer, scene, ScreenPointOf(scene, *object));
                   PushMouse(renderer, SDL_MOUSEBUTTONDOWN, *point);
               })
            .Do([=](Scene&, SDL_Renderer* renderer) {
                PushMouse(renderer, SDL_MOUSEBUTTONUP, *point);
            });
    }
    // Presses at `from`, moves to `to` over `frames` frames, releases there (window points made
    // when the drag starts).
    FrameScript& Drag(std::function<Vec2(Scene&, SDL_Renderer*)> from,
                      std::function<Vec2(Scene&, SDL_Renderer*)> to, int frames = 12) {
        auto path = std::make_shared<std::pair<Vec2, Vec2>>();
        auto step = std::make_shared<int>(0);
        return Do([=](Scene& scene, SDL_Renderer* renderer) {
                   *path = {from(scene, renderer), to(scene, renderer)};
                   PushMouse(renderer, SDL_MOUSEBUTTONDOWN, path->first);
               })
            .Then([=](Scene&, SDL_Renderer* renderer) {
                const float t = static_cast<float>(++*step) / frames;
                const Vec2 a = path->first, b = path->second;
                PushMouse(renderer, SDL_MOUSEMOTION,
                          {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
                return *step >= frames;
            })
            .Do([=](Scene&, SDL_Renderer* renderer) {
                PushMouse(renderer, SDL_MOUSEBUTTONUP, path->second);
            });
    }

    // The client's frame hook.
    bool operator()(Scene& scene, SDL_Renderer* renderer) {
        if (++frames_ > maxFrames_) failure_ = "the script ran out of frames";
        if (!failure_.empty()) return false;
        if (!steps_.empty() && steps_.front()(scene, renderer)) steps_.pop_front();
        return failure_.empty() && !steps_.empty();
    }
    // Why the script stopped early; empty when every step ran.
    const std::string& failure() const { return failure_; }
    bool finished() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    int frames_ = 0, maxFrames_;
    std::string failure_;
};

}  // namespace engine::sdl::test
