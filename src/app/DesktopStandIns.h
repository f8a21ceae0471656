#pragma once
// The desktop's stand-ins for the phone's review and share, made in the scene they serve: the
// review opens the store page in the browser, sharing saves pictures into the pictures folder and
// puts texts on the clipboard.
#include "platform/services/DesktopShare.h"
#include "platform/services/OutsideServices.h"

namespace engine {
class Scene;
}

namespace Quillmoor::Zarvok {

// Fills `services`' review with it, and its share unless one is given already.
void AddDesktopStandIns(engine::Scene& scene, engine::OutsideServices& services,
                        engine::DesktopShare::ClipboardWriter clipboard);

}  // namespace Quillmoor::Zarvok
