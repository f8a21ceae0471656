/*
 * Turns window descriptions into scene objects and works out where repeated items sit. WindowFrame
 * nests holder, root and panel and hands back references to them; CloseButton later writes into
 * the Popup among those parts, so the frame has to be built first. CloseButton goes through
 * CaptionedButton, and the row, column and grid functions all rest on one centring formula,
 * Offset.
 */
#include "app/WindowKit.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "shell/WindowAnimeManager.h"

namespace Quillmoor::Zarvok::ui {

namespace {

engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& root, const PanelLook& look) {
    // Without a picture no Image is added here, so look.sliced has no effect.
    if (look.picture.empty()) return Area(scene, look.name, root, look.position, look.size);
    engine::Image& picture =
        PictureArea(scene, look.name, root, look.picture, look.position, look.size);
    if (look.sliced) picture.type = engine::Image::Type::Sliced;
    picture.raycastTarget = true;  // taps on the panel stay in the window
    return picture.gameObject();
}

// The middle of the run is at zero: two items 270 apart sit at -135 and 135, three at -270, 0 and
// 270.
float Offset(int index, int count, float step) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

}  // namespace

WindowParts WindowFrame(engine::Scene& scene, const WindowLook& look) {
    engine::GameObject& holder = scene.CreateObject(look.name, &LayerRoot(scene, Layer::Windows));
    engine::GameObject& root =
        Cover(scene, look.rootName.empty() ? look.name + "UI" : look.rootName, holder);
    // A sliding window starts clear whatever look.backdrop says.
    root.AddComponent<engine::Image>().color = look.slides ? theme::kClear : look.backdrop;
    auto& popup = root.AddComponent<Popup>();
    popup.windowClass = look.name;
    popup.holdsRequests = look.holdsRequests;
    engine::GameObject& panel = Panel(scene, root, look.panel);
    if (look.slides) {
        auto& motion = root.AddComponent<WindowAnimeManager>();
        motion.MainUI = &root;
        motion.WindowUI = &panel;
    }
    root.SetActive(false);
    return {holder, root, popup, panel};
}

engine::GameObject& CaptionedButton(engine::Scene& scene, engine::GameObject& parent,
                                    const ButtonLook& look, std::string operation,
                                    std::function<void()> onClick) {
    engine::GameObject& button = ButtonArea(scene, look.name, parent, look.picture, look.position,
                                            look.size, std::move(operation), std::move(onClick));
    // Inside the button's rim, also on a low button.
    const engine::Vec2 captionSize{look.size.x - 32, std::min(60.f, look.size.y - 8)};
    const std::string captionName = look.name + "Caption";
    // The key wins when both a key and a fixed text are given.
    if (!look.captionKey.empty())
        LocalizedLabel(scene, captionName, button, look.captionKey, {0, 0}, captionSize,
                       look.caption);
    else if (!look.captionText.empty())
        Label(scene, captionName, button, {0, 0}, captionSize, look.caption)
            .SetText(look.captionText);
    return button;
}

engine::GameObject& CloseButton(engine::Scene& scene, WindowParts& window,
                                engine::GameObject& parent, const ButtonLook& look,
                                std::string operation, std::function<void()> onClick) {
    engine::GameObject& button =
        CaptionedButton(scene, parent, look, std::move(operation), std::move(onClick));
    // WindowParts holds the Popup by reference, so this reaches the component on the root; a
    // second call for the same window replaces the button.
    window.popup.closeButton = button.GetComponent<engine::Button>();
    return button;
}

engine::Vec2 InRow(int index, int count, float step, engine::Vec2 centre) {
    return {centre.x + Offset(index, count, step), centre.y};
}

engine::Vec2 InColumn(int index, int count, float step, engine::Vec2 centre) {
    // Subtracted, because y grows upwards and index 0 belongs at the top.
    return {centre.x, centre.y - Offset(index, count, step)};
}

engine::Vec2 InGrid(int index, int count, int columns, engine::Vec2 step, engine::Vec2 centre) {
    // Rounds up so that a partly filled row counts; columns must be at least 1. Seven items in
    // three columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    // Of those seven, item 6 falls in row 2, where 7 - 6 = 1 item is left, so it is centred alone.
    const int inRow = row == rows - 1 ? count - row * columns : columns;
    return {InRow(index % columns, inRow, step.x, centre).x, InColumn(row, rows, step.y, centre).y};
}

}  // namespace Quillmoor::Zarvok::ui
