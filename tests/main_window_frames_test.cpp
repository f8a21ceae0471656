// A window's own buttons at its foot (close, back) stand on the panel: what they say stays inside
// its wooden frame (a button's rim may rest on the frame's edge), and they keep clear of the
// buttons above them. The round close mark in a corner says nothing and sits on the frame.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok::test {
namespace {

// The panel picture a button stands on: its nearest ancestor drawn with the panel's picture.
const engine::GameObject* PanelOf(const engine::GameObject& button) {
    for (const engine::GameObject* o = button.parent(); o != nullptr; o = o->parent())
        if (const auto* image = o->GetComponent<engine::Image>())
            if (image->sprite.ends_with("/panel.png")) return o;
    return nullptr;
}

// The part of the panel inside its frame: a stretched panel's frame is 7 % of each side, a
// nine-sliced one keeps 14 canvas units.
engine::Rect InsideTheFrame(const engine::GameObject& panel, float pixelsPerUnit) {
    const engine::Rect rect = engine::UiScreenRect(panel);
    const bool sliced = panel.GetComponent<engine::Image>()->type == engine::Image::Type::Sliced;
    const float x = sliced ? 14 * pixelsPerUnit : rect.width * 0.07f;
    const float y = sliced ? 14 * pixelsPerUnit : rect.height * 0.07f;
    return {rect.x + x, rect.y + y, rect.width - 2 * x, rect.height - 2 * y};
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::string Text(const engine::Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

class WindowFrames : public MainSceneTest {};

TEST_F(WindowFrames, TheButtonsAtAWindowsFootStandInsideItsFrame) {
    StartGame();
    std::vector<Popup*> windows;
    for (std::size_t i = 0; i < scene().rootCount(); ++i)
        scene().GetRoot(i)->GetComponentsInChildren(windows, true);
    ASSERT_GE(windows.size(), 15u);
    const float pixelsPerUnit = engine::CanvasScaleFactor(*scene().canvas(), scene().screen());
    int checked = 0;
    for (const Popup* window : windows) {
        std::vector<const engine::Button*> foot{window->closeButton};
        foot.insert(foot.end(), window->panelBackButtons.begin(), window->panelBackButtons.end());
        for (const engine::Button* button : foot) {
            if (button == nullptr) continue;
            const engine::GameObject& object = button->gameObject();
            const engine::GameObject* caption = nullptr;
            for (std::size_t i = 0; i < object.childCount(); ++i)
                if (object.GetChild(i)->name() == object.name() + "Caption")
                    caption = object.GetChild(i);
            const engine::GameObject* panel = PanelOf(object);
            if (caption == nullptr || panel == nullptr) continue;
            SCOPED_TRACE(window->windowClass + " " + object.name());
            ++checked;
            const engine::Rect said = engine::UiScreenRect(*caption);
            EXPECT_TRUE(Holds(InsideTheFrame(*panel, pixelsPerUnit), said))
                << Text(said) << " reaches over the frame of "
                << Text(engine::UiScreenRect(*panel));
            const engine::Rect rect = engine::UiScreenRect(object);
            // The other buttons of the panel keep clear of it.
            std::vector<engine::Button*> others;
            panel->GetComponentsInChildren(others, true);
            for (const engine::Button* other : others) {
                if (other == button) continue;
                EXPECT_FALSE(Overlap(rect, engine::UiScreenRect(other->gameObject())))
                    << "over " << other->gameObject().name();
            }
        }
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
