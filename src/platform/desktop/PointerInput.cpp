/*
 * Turns SDL mouse and finger events into one pointer in scene coordinates and passes it to the
 * scene, then to the recorder if there is one. The first press inside the picture takes the
 * pointer, and until it is lifted or released other presses are ignored. Move and Up are reached
 * only for the owner of that press. held_, owner_ and finger_ describe the press, and last_ keeps
 * its latest scene point.
 */
#include "platform/desktop/PointerInput.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include "platform/desktop/Letterbox.h"
#include "platform/engine/Scene.h"

namespace engine::sdl {

void PointerInput::Handle(const SDL_Event& event, int windowWidth, int windowHeight) {
    // Down, Move and Up fit the letterbox from this size at each event, so a window resized during
    // a drag is followed.
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    const auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        // SDL gives finger positions as shares of the window, from 0 to 1, while mouse positions
        // are already in window units.
        return Vec2{f.x * windowWidth, f.y * windowHeight};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; the finger events below handle those.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Down({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                     Owner::Mouse, 0);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && owner_ == Owner::Mouse)
                Move({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                owner_ == Owner::Mouse)
                Up({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_FINGERDOWN:
            Down(fingerPoint(event.tfinger), Owner::Finger, event.tfinger.fingerId);
            break;
        case SDL_FINGERMOTION:
            if (owner_ == Owner::Finger && event.tfinger.fingerId == finger_)
                Move(fingerPoint(event.tfinger));
            break;
        case SDL_FINGERUP:
            if (owner_ == Owner::Finger && event.tfinger.fingerId == finger_)
                Up(fingerPoint(event.tfinger));
            break;
        default:
            break;
    }
}

void PointerInput::Down(Vec2 window, Owner owner, SDL_FingerID finger) {
    if (held_) return;
    const Letterbox box = Letterbox::Fit(windowWidth_, windowHeight_, scene_.screen());
    // A press on a bar starts nothing, so its later motion and release find no owner and are
    // dropped.
    if (!box.Contains(window)) return;
    held_ = true;
    owner_ = owner;
    finger_ = finger;
    last_ = box.AreaToScene(window);
    Send(InputRecorder::Pointer::Down);
}

void PointerInput::Move(Vec2 window) {
    const Letterbox box = Letterbox::Fit(windowWidth_, windowHeight_, scene_.screen());
    // A drag may leave the picture and is held at its edge. With a 500x500 scene in a 1000x500
    // window the picture starts at x 250, so a drag to x 100 becomes scene x 0, where a press
    // there would be ignored.
    last_ = box.AreaToScene(box.ClampToPicture(window));
    Send(InputRecorder::Pointer::Move);
}

void PointerInput::Up(Vec2 window) {
    const Letterbox box = Letterbox::Fit(windowWidth_, windowHeight_, scene_.screen());
    last_ = box.AreaToScene(box.ClampToPicture(window));
    // The press is ended before the scene hears of it, so the pointer is already free while the
    // scene handles the release.
    held_ = false;
    owner_ = Owner::None;
    Send(InputRecorder::Pointer::Up);
}

void PointerInput::Send(InputRecorder::Pointer kind) {
    switch (kind) {
        case InputRecorder::Pointer::Down:
            scene_.PointerDown(last_);
            break;
        case InputRecorder::Pointer::Move:
            scene_.PointerMove(last_);
            break;
        case InputRecorder::Pointer::Up:
            scene_.PointerUp(last_);
            break;
        case InputRecorder::Pointer::Cancel:
            scene_.PointerCancel(last_);
            break;
    }
    // The recorder gets scene points, which do not depend on the window's size.
    if (recorder_) recorder_->PointerAt(kind, last_);
}

// Ends a press without a lift, cancelling at the last known point. Without a press it does
// nothing, and the owner's later lift is ignored because owner_ is cleared.
void PointerInput::Release() {
    if (!held_) return;
    held_ = false;
    owner_ = Owner::None;
    Send(InputRecorder::Pointer::Cancel);
}

}  // namespace engine::sdl
