#include "shell/StoreNoticeTips.h"

#include "platform/engine/Preferences.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Plus {

void ShowStoreNotices(const engine::Preferences& prefs) {
    if (!TipsManager::instance) return;
    for (const engine::StoreNotice& notice : prefs.Notices()) {
        const bool restored = notice.kind == engine::StoreNotice::Kind::kRestoredFromBackup;
        TipsManager::instance->ShowMessage(
            restored ? LocalizedFormat("TipsSaveRestored", {notice.detail})
                     : LocalizedString("TipsSaveFailed"),
            kStoreNoticeSeconds);
    }
}

}  // namespace Quillmoor::Plus
