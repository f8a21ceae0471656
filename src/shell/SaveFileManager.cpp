/*
 * Hands the player the save as a JSON file and, after a question window, asks the platform for a
 * file to import. Both paths save the game before they call the platform, and a refusal is logged
 * and shown as a tip.
 */
#include "shell/SaveFileManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"
#include "platform/services/SaveFiles.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

using Zarvok::SoundManager;

std::string SaveFileManager::ExportName(double now) {
    return "zarvok-save-" + engine::FormatIsoDay(engine::DateFromTimeBase(now)) + ".json";
}

void SaveFileManager::BtnExport() {
    SoundManager::ButtonClick();
    // Checked before anything is saved: without the platform's files or the converter, the press
    // only makes its click.
    if (saveFiles == nullptr || saveAsJson == nullptr) return;
    // Must come before saveAsJson, which builds the file's text from the preferences.
    Zarvok::GameDataManager::Get().SaveData();
    const std::string name = ExportName(scene().services().clock->Now());
    std::string error;
    std::string tip;
    if (saveFiles->HandOver(name, saveAsJson(*scene().services().prefs), error)) {
        scene().log().Info("The save was handed over as " + name);
        tip = LocalizedFormat("TipSaveExported", {name});
    } else {
        scene().log().Error("The save was not exported: " + error);
        tip = LocalizedString("TipSaveNotExported");
    }
    TipsManager::Get().ShowMessage(tip, kTipSeconds);
}

void SaveFileManager::UIShow() {
    SoundManager::ButtonClick();
    Zarvok::OpenWindow(UIObj);
}

void SaveFileManager::UIHide() {
    SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
}

// The game is saved before the platform takes over: the import backs it up as it stands.
void SaveFileManager::BtnChooseFile() {
    // The question closes first, whether or not the platform can then ask for a file.
    UIHide();
    if (saveFiles == nullptr) return;
    Zarvok::GameDataManager::Get().SaveData();
    // Only a failure to ask is handled here; success shows no tip.
    if (std::string error; !saveFiles->AskForFile(error)) {
        scene().log().Error("No save can be imported: " + error);
        TipsManager::Get().ShowMessage(LocalizedString("TipSaveImportFailed"), kTipSeconds);
    }
}

}  // namespace Quillmoor::Plus
