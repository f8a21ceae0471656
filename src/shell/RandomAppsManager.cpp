#include "shell/RandomAppsManager.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace Quillmoor::Plus {

void RandomAppsManager::Start() {
    SetLock();
    const engine::Resources* resources = scene().services().resources;
    if (!textAsset.empty() && resources != nullptr) {
        if (auto text = resources->LoadText(textAsset)) appsInfo = AppParseManager::Parse(*text);
    }
    RandomShowCtrl();
}

void RandomAppsManager::RandomShowCtrl() {
    // The corner opens only when unlocked and there is something to promote.
    if (holder != nullptr) holder->SetActive(!Locked && !appsInfo.empty());
}

}  // namespace Quillmoor::Plus
