#include "screens/UiBoardPoint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"

namespace Quillmoor::Zarvok {

engine::Vec3 BoardPointOf(const engine::GameObject& uiObject) {
    const engine::Camera* camera = uiObject.scene().mainCamera();
    if (!camera) return {};
    const engine::Vec3 world = camera->ScreenToWorld(engine::UiScreenRect(uiObject).center());
    return {world.x, world.y, 0};
}

void PlaceOverUiObject(engine::GameObject& uiObject, const engine::GameObject& target) {
    auto* rect = uiObject.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The layout is linear in the anchored position: one probe step tells how far a canvas unit
    // moves the centre on the screen, through every parent's scale.
    constexpr float kProbe = 100;
    const engine::Vec2 start = rect->anchoredPosition;
    const engine::Vec2 before = engine::UiScreenRect(uiObject).center();
    rect->anchoredPosition = start + engine::Vec2{kProbe, kProbe};
    const engine::Vec2 moved = engine::UiScreenRect(uiObject).center();
    rect->anchoredPosition = start;
    const engine::Vec2 perUnit = (moved - before) * (1 / kProbe);
    if (perUnit.x == 0 || perUnit.y == 0) return;  // not under the canvas, or scaled to nothing
    const engine::Vec2 goal = engine::UiScreenRect(target).center();
    rect->anchoredPosition = {start.x + (goal.x - before.x) / perUnit.x,
                              start.y + (goal.y - before.y) / perUnit.y};
}

}  // namespace Quillmoor::Zarvok
