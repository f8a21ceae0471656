#pragma once
// Turns the window's mouse and touch events into the scene's pointer calls, in the scene's
// screen pixels (through the letterbox). The game knows one pointer: the left mouse button, or
// the first finger down until it lifts; other fingers are ignored. A press on a letterbox bar is
// ignored; a held pointer that leaves the picture is clamped to its edge. A recorder, when given,
// hears every pointer call the scene gets.
#include <SDL2/SDL_events.h>

#include "platform/engine/InputRecorder.h"
#include "platform/engine/Vec.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

class PointerInput {
public:
    explicit PointerInput(Scene& scene, InputRecorder* recorder = nullptr)
        : scene_(scene), recorder_(recorder) {}
    // `windowWidth` × `windowHeight`: the window's size in the units of its mouse events.
    void Handle(const SDL_Event& event, int windowWidth, int windowHeight);
    // Takes a held pointer away where it last was (the window paused mid-drag): a dragged axe is
    // dropped there, a held button does not fire.
    void Release();
    bool held() const { return held_; }

private:
    enum class Owner { None, Mouse, Finger };
    void Down(Vec2 window, Owner owner, SDL_FingerID finger);
    void Move(Vec2 window);
    void Up(Vec2 window);
    void Send(InputRecorder::Pointer kind);  // the pointer at last_

    Scene& scene_;
    InputRecorder* recorder_;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool held_ = false;
    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
    Vec2 last_{};  // scene pixels
};

}  // namespace engine::sdl
