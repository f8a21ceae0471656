/*
 * Keeps the open windows in a stack that follows their roots: OnEnable and OnDisable report to
 * Popups, so Open and Close only have to switch roots and run motions. Back reads the stack from
 * its top. A requested window that cannot open yet waits in a queue, which Update drains while no
 * window on the stack holds requests.
 */
#include "shell/Popups.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "shell/WindowAnimeManager.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr const char* kCloseInvoke = "CloseAfterMotion";

void ShowRoot(engine::GameObject& root) {
    root.SetActive(true);
    if (auto* motion = root.GetComponent<WindowAnimeManager>()) motion->ShowWindowAnime();
}

// True when the motion switches the root off at its end.
bool HideThroughMotion(engine::GameObject& root, float& seconds) {
    // Three outcomes: without a motion, false with `seconds` untouched; with a motion whose MainUI
    // is this root, true; with another MainUI, false and the motion's duration, which Close then
    // waits out itself.
    auto* motion = root.GetComponent<WindowAnimeManager>();
    if (motion == nullptr) return false;
    motion->HideWindowAnime();
    seconds = motion->AnimeDuration;
    return motion->MainUI == &root;
}

}  // namespace

void Popup::Open() {
    // A window reopened during its closing motion would otherwise be switched off by the call
    // still pending from Close.
    CancelInvoke(kCloseInvoke);
    closing_ = false;
    ShowRoot(gameObject());
}

// A motion without the backdrop leaves the root on, so the window switches it off when its panel
// is out.
void Popup::Close() {
    // A second Close during the motion is ignored, so the motion and the delayed switch-off are
    // not started twice.
    if (!isOpen() || closing_) return;
    float seconds = 0;
    if (HideThroughMotion(gameObject(), seconds)) {
        closing_ = true;
    } else if (seconds > 0) {
        closing_ = true;
        Invoke(kCloseInvoke, seconds, [this] { gameObject().SetActive(false); });
    } else {
        gameObject().SetActive(false);
    }
}

void OpenWindow(engine::GameObject* root) {
    if (root == nullptr) return;
    if (auto* popup = root->GetComponent<Popup>())
        popup->Open();
    else
        ShowRoot(*root);
}

void CloseWindow(engine::GameObject* root) {
    if (root == nullptr) return;
    float seconds = 0;
    if (auto* popup = root->GetComponent<Popup>())
        popup->Close();
    else if (!HideThroughMotion(*root, seconds) && seconds == 0)
        root->SetActive(false);
}

bool Popup::isOpen() const { return gameObject().activeInHierarchy(); }

// The holder (the root's parent) carries the window's manager and sits in the layer; moving it
// last draws the window over its siblings.
void Popup::OnEnable() {
    closing_ = false;
    engine::GameObject* holder = gameObject().parent();
    (holder != nullptr ? *holder : gameObject()).SetAsLastSibling();
    Popups::Get().Opened(*this);
}

void Popup::OnDisable() {
    closing_ = false;
    Popups::Get().Closed(*this);
}

void Popup::OnDestroy() { Popups::Get().Closed(*this); }

void Popup::OnCloned(const engine::CloneMap& map) {
    map.Remap(closeButton);
    for (engine::Button*& panelBack : panelBackButtons) map.Remap(panelBack);
}

void RequestWindow(const std::string& windowClass, std::function<void()> show) {
    Popups::Get().Request(windowClass, std::move(show));
}

void Popups::Update() {
    // Tested again after each show: a window that went on the stack and holds requests keeps the
    // rest waiting, while one that does not lets the next follow in the same tick.
    while (!waiting_.empty() && !HoldsRequests()) {
        // Taken off the queue before it runs, because `show` may itself call Request and change
        // `waiting_`.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        next.show();
    }
}

bool Popups::IsOpen(std::string_view windowClass) const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [&](const Popup* p) { return p->windowClass == windowClass; });
}

bool Popups::AnyOpen() const { return !stack_.empty(); }

bool Popups::HoldsRequests() const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [](const Popup* p) { return p->holdsRequests; });
}

const Popup* Popups::Top() const { return stack_.empty() ? nullptr : stack_.back(); }

std::vector<const Popup*> Popups::Stack() const { return {stack_.begin(), stack_.end()}; }

bool Popups::Back() {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        // Only closing windows are passed over. The first other window decides the result, even
        // when its control cannot be pressed, so back does not reach a window beneath it.
        if ((*it)->closing()) continue;
        for (engine::Button* panelBack : (*it)->panelBackButtons)
            if (panelBack != nullptr && panelBack->isActiveAndEnabled()) return panelBack->Press();
        engine::Button* close = (*it)->closeButton;
        return close != nullptr && close->Press();
    }
    return false;
}

void Popups::Request(const std::string& windowClass, std::function<void()> show, bool stacks) {
    auto same = std::find_if(waiting_.begin(), waiting_.end(),
                             [&](const Waiting& w) { return w.windowClass == windowClass; });
    if (same != waiting_.end()) {
        // The new `show` takes over the old entry's place in the queue.
        same->show = std::move(show);
        return;
    }
    if (stacks || !HoldsRequests()) {
        show();
        return;
    }
    waiting_.push_back({windowClass, std::move(show)});
}

bool Popups::IsWaiting(std::string_view windowClass) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Waiting& w) { return w.windowClass == windowClass; });
}

void Popups::Opened(Popup& popup) {
    // Removing it first keeps each window on the stack once and raises one reported again: with A,
    // B on the stack, Opened(A) gives B, A.
    Closed(popup);
    stack_.push_back(&popup);
}

// Erasing a window that is not on the stack does nothing, so OnDisable and OnDestroy may both
// report the same one.
void Popups::Closed(Popup& popup) { std::erase(stack_, &popup); }

}  // namespace Quillmoor::Zarvok
