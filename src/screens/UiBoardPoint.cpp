#include "screens/UiBoardPoint.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "platform/UiLayout.h"

namespace Quillmoor::Zarvok {

engine::Vec3 BoardPointOf(const engine::GameObject& uiObject) {
    const engine::Camera* camera = uiObject.scene().mainCamera();
    if (!camera) return {};
    const engine::Vec3 world = camera->ScreenToWorld(engine::UiScreenRect(uiObject).center());
    return {world.x, world.y, 0};
}

}  // namespace Quillmoor::Zarvok
