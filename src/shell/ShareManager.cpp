/*
 * Shares a picture or a text through the platform service and reports the outcome. Both ways end
 * in AfterShare, which turns the service's answer into a tip, a log entry on failure, and mission
 * progress. Without a share service neither does anything.
 */
#include "shell/ShareManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Share.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"
#include "state/AxeData.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

using Zarvok::GameDataManager;

void ShareManager::ShareImg() {
    const GameDataManager& data = GameDataManager::Get();
    if (share == nullptr) return;
    const auto& table = Zarvok::ConfigManager::Get().axeDataList;
    // lastUnlock counts from 1 and the table from 0, so 5 picks entry 4. A value of 0 gives -1 and
    // shares nothing, as does a number beyond the table's end.
    const int index = data.lastUnlock - 1;
    if (index < 0 || index >= static_cast<int>(table.size())) return;
    image = table[static_cast<std::size_t>(index)].ShareImg;
    AfterShare(share->ShareImage(image));
}

std::string ShareManager::ShareText() const {
    return LocalizedString("ShareMsg") + "  Google Play  " + Gurl + GAppID + "  App Store  " +
           Aurl + AAppID;
}

void ShareManager::ShareString() {
    if (share != nullptr) AfterShare(share->ShareText(ShareText()));
}

void ShareManager::AfterShare(const engine::Shared& where) {
    // Stays empty for the share sheet, which is what keeps a tip from being shown over it.
    std::string tip;
    switch (where.where) {
        case engine::Shared::Where::ShareSheet:
            break;  // the sheet shows itself
        case engine::Shared::Where::File:
            tip = LocalizedFormat("TipSharedPicture", {where.detail});
            break;
        case engine::Shared::Where::Clipboard:
            tip = LocalizedString("TipSharedText");
            break;
        case engine::Shared::Where::Nowhere:
            // The detail goes to the log only; the player gets a general message.
            scene().log().Error("Nothing shared: " + where.detail);
            tip = LocalizedString("TipShareFailed");
            break;
    }
    if (!tip.empty()) TipsManager::Get().ShowMessage(tip, kTipSeconds);
    if (where.done()) Zarvok::GameDataManager::Get().missionProgress.Raise(kShareMission);
}

}  // namespace Quillmoor::Plus
