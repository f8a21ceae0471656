#pragma once
// The window stack. Every popup window has a Popup on its root: activating the root puts the
// window on top of the stack and draws it above the other windows of its layer; deactivating it
// (at the end of its closing motion) takes it off. The window-open queries, the back key and the
// windows that open by themselves (a level-up gift, start-up offers) all read this one stack, so
// a new window only adds a Popup to its root.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Quillmoor::Zarvok {

class Popup : public engine::Behaviour<Popup> {
public:
    std::string windowClass;  // the class of the window's manager, e.g. "AxeShopManager"
    // False for a window that a later request may replace while it is open (the level-up gift):
    // requests do not wait for it.
    bool holdsRequests = true;
    // The window's own close control; back presses it, so back closes only what the player could
    // close at that moment. None: back leaves the window open.
    engine::Button* closeButton = nullptr;
    // Back controls of panels that take the place of the window's main one (the extra box's
    // upgrade panel): while one is shown, back presses it, so back leaves the panel first.
    std::vector<engine::Button*> panelBackButtons;

    // Activates the root, which raises the window, and starts its opening motion if it has one.
    void Open();
    // Starts the closing motion; the root goes off when it ends (at once without a motion).
    void Close();
    bool isOpen() const;
    bool closing() const { return closing_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool closing_ = false;
};

// A window's show and hide through its root's Popup. A root without one (a window not yet on the
// stack) is switched on with its motion, and off through its motion (at once without one). A
// missing root is a window not in the scene: nothing happens.
void OpenWindow(engine::GameObject* root);
void CloseWindow(engine::GameObject* root);
// A window that opens by itself (not on a tap): Popups::Request, or `show` at once in a scene
// without the stack.
void RequestWindow(const std::string& windowClass, std::function<void()> show);

class Popups : public engine::SingleInstance<Popups> {
public:
    void Update() override;  // shows the next waiting window once the screen is free

    bool IsOpen(std::string_view windowClass) const;
    bool AnyOpen() const;                     // any window on the stack
    bool HoldsRequests() const;               // an open window that requests wait for
    const Popup* Top() const;                 // the window drawn on top, or none
    std::vector<const Popup*> Stack() const;  // bottom to top

    // Back key: presses the back control of the panel shown in the topmost window that is not
    // already closing, else that window's close control. False when no window is open, or the
    // top one cannot be closed right now.
    bool Back();

    // Runs `show` (which opens the window `windowClass`) at once when no window holds requests,
    // otherwise as soon as none does, in the order asked. A second request for a window still
    // waiting replaces the first. With `stacks` the window opens at once over whatever is open.
    void Request(const std::string& windowClass, std::function<void()> show, bool stacks = false);
    bool IsWaiting(std::string_view windowClass) const;

    // Internal: a Popup's root went on or off.
    void Opened(Popup& popup);
    void Closed(Popup& popup);

private:
    struct Waiting {
        std::string windowClass;
        std::function<void()> show;
    };
    std::vector<Popup*> stack_;
    std::deque<Waiting> waiting_;
};

}  // namespace Quillmoor::Zarvok
