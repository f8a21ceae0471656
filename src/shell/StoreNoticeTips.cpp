#include "shell/StoreNoticeTips.h"

#include "platform/engine/Preferences.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Plus {

void ShowStoreNotices(const engine::Preferences& prefs) {
    for (const engine::StoreNotice& notice : prefs.Notices()) {
        const bool restored = notice.kind == engine::StoreNotice::Kind::kRestoredFromBackup;
        TipsManager::Get().ShowMessage(restored
                                           ? LocalizedFormat("TipsSaveRestored", {notice.detail})
                                           : LocalizedString("TipsSaveFailed"),
                                       kStoreNoticeSeconds);
    }
}

}  // namespace Quillmoor::Plus
