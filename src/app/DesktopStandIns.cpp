/*
 * Puts one holder object into the scene and points the services at components on it, so those
 * pointers are good only while that object lives.
 */
#include "app/DesktopStandIns.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/StorePageReview.h"

namespace Quillmoor::Zarvok {

void AddDesktopStandIns(engine::Scene& scene, engine::OutsideServices& services,
                        engine::DesktopShare::ClipboardWriter clipboard) {
    engine::GameObject& holder = scene.CreateObject("DesktopStandIns");
    services.review = &holder.AddComponent<Plus::StorePageReview>();
    if (services.share) return;  // the platform's own (the browser's share sheet)
    auto& share = holder.AddComponent<engine::DesktopShare>();
    share.clipboard = std::move(clipboard);
    // Set last, when the clipboard writer is already in place.
    services.share = &share;
}

}  // namespace Quillmoor::Zarvok
