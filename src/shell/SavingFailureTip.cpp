#include "shell/SavingFailureTip.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "shell/StoreNoticeTips.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Plus {

namespace {

bool SavingFails(const engine::Scene& scene) {
    const engine::Preferences* prefs = scene.services().prefs;
    return prefs != nullptr && prefs->SavingFails();
}

}  // namespace

// A store that cannot save from the start is told with the start-up's notices.
void SavingFailureTip::Start() { told_ = SavingFails(scene()); }

void SavingFailureTip::Update() {
    const bool failing = SavingFails(scene());
    if (failing && !told_) {
        if (TipsManager* tips = TipsManager::Find())
            tips->ShowMessage(LocalizedString("TipsSaveFailed"), kStoreNoticeSeconds);
    }
    told_ = failing;
}

}  // namespace Quillmoor::Plus
