/*
 * Turns each notice of the save store into a localized tip and hands it to the tips manager, in
 * the order the store lists them.
 */
#include "shell/StoreNoticeTips.h"

#include <string>

#include "platform/engine/Preferences.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Plus {

namespace {

std::string TipOf(const engine::StoreNotice& notice) {
    using Kind = engine::StoreNotice::Kind;
    switch (notice.kind) {
        case Kind::kRestoredDamaged:
            return LocalizedFormat("TipsSaveRestored", {notice.detail});
        case Kind::kRestoredMissing:
            return LocalizedFormat("TipsSaveMissing", {notice.detail});
        case Kind::kImported:
            return LocalizedString("TipSaveImported");
        case Kind::kImportRefused:
            return LocalizedString("TipSaveNotImported");
        case Kind::kImportFailed:
            return LocalizedString("TipSaveImportFailed");
        case Kind::kCannotSave:
            // Leaves the switch for the general save-failed text below, which also answers for a
            // kind that matches no case. With no default label, compilers can warn when a new kind
            // is left out.
            break;
    }
    return LocalizedString("TipsSaveFailed");
}

}  // namespace

void ShowStoreNotices(const engine::Preferences& prefs) {
    for (const engine::StoreNotice& notice : prefs.Notices())
        TipsManager::Get().ShowMessage(TipOf(notice), kStoreNoticeSeconds);
}

}  // namespace Quillmoor::Plus
