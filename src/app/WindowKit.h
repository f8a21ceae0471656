#pragma once
// The scene kit for popup windows: a window is described by its look (names, backdrop, panel,
// motion) and built in one call, with its holder on the windows' layer, its manager, a root that
// carries the backdrop and the Popup, and its panel; buttons with their captions, the close
// button that the back key presses, and the places of items laid out in a row or a column.
#include <functional>
#include <string>

#include "app/SceneTheme.h"
#include "app/UiSceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/TypeName.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok::ui {

struct PanelLook {
    std::string name;
    engine::Vec2 position{0, 40};
    engine::Vec2 size{640, 800};
    std::string picture = "panel";  // empty: a bare area
    bool sliced = false;
};

// Strings that a description may leave out start as {}, so g++ does not take them for forgotten.
struct WindowLook {
    std::string name{};      // the holder's and the window class's; empty: the manager's class name
    std::string rootName{};  // empty: name + "UI"
    engine::Color backdrop = theme::kBackdrop;
    PanelLook panel;
    // The common motion: the panel slides in over a backdrop darkening from clear.
    bool slides = false;
    // False for a window that a later request replaces while open (see Popup).
    bool holdsRequests = true;
};

struct WindowParts {
    engine::GameObject& holder;
    engine::GameObject& root;
    Popup& popup;
    engine::GameObject& panel;
};

// The window without its manager; it starts closed.
WindowParts WindowFrame(engine::Scene& scene, const WindowLook& look);

template <class Manager>
struct Window {
    Manager& manager;
    WindowParts parts;
};

// The window with its manager on the holder, the manager's root (UIObj) set; named after the
// manager's class unless the look names it.
template <class Manager>
Window<Manager> NewWindow(engine::Scene& scene, WindowLook look) {
    if (look.name.empty()) look.name = engine::ShortTypeName<Manager>();
    WindowParts parts = WindowFrame(scene, look);
    auto& manager = engine::AddManager<Manager>(parts.holder);
    manager.UIObj = &parts.root;
    return {manager, parts};
}

struct ButtonLook {
    std::string name;
    std::string picture = "btn_green";
    engine::Vec2 position{};
    engine::Vec2 size{260, 96};
    std::string captionKey{};   // a localized caption, or
    std::string captionText{};  // a fixed one; neither: no caption
    TextStyle caption = theme::kButtonCaption;
};

// A button and its caption (named `name` + "Caption"); a tap runs `operation`'s `onClick`.
engine::GameObject& CaptionedButton(engine::Scene& scene, engine::GameObject& parent,
                                    const ButtonLook& look, std::string operation,
                                    std::function<void()> onClick);
// The window's close button: the back key presses it while it is shown.
engine::GameObject& CloseButton(engine::Scene& scene, WindowParts& window,
                                engine::GameObject& parent, const ButtonLook& look,
                                std::string operation, std::function<void()> onClick);

// The centre of item `index` of `count` laid out `step` apart around `centre`: a row runs left to
// right, a column top to bottom.
engine::Vec2 InRow(int index, int count, float step, engine::Vec2 centre = {});
engine::Vec2 InColumn(int index, int count, float step, engine::Vec2 centre = {});
// The centre of item `index` of `count` in rows of `columns`, filled left to right and top to
// bottom, `step` apart, the whole grid centred on `centre`. A last row that is not full is centred
// too, as a calendar's odd last day sits in the middle under the others.
engine::Vec2 InGrid(int index, int count, int columns, engine::Vec2 step, engine::Vec2 centre = {});

}  // namespace Quillmoor::Zarvok::ui
