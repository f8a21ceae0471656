/*
 * Hands an address to the device's browser and falls back to a tip.
 */
#include "shell/BrowserLink.h"

#include "platform/engine/Device.h"
#include "platform/engine/Scene.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Plus {

bool OpenInBrowser(engine::Scene& scene, const std::string& url) {
    engine::Device* device = scene.services().device;
    // A missing device ends like a refused address: tip shown, false returned.
    if (device != nullptr && device->OpenURL(url)) return true;
    TipsManager::Get().ShowMessage(LocalizedString(kNoBrowserTipKey), kNoBrowserTipSeconds);
    return false;
}

}  // namespace Quillmoor::Plus
