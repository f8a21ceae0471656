#pragma once
// The save as a file of the player's own, where the platform lets them keep one (the browser):
// the settings window's export hands them the save as JSON, named after the day
// ("zarvok-save-2027-01-03.json"), the same text --export-save writes; its import first asks, in
// a window of its own, whether the game in a file of theirs may replace this one, then asks the
// platform for the file, which the next start imports. Without the platform's save files the
// settings window offers neither.
#include <string>

#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Preferences;
class SaveFiles;
}  // namespace engine

namespace Quillmoor::Plus {

class SaveFileManager : public engine::SingleInstance<SaveFileManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;  // the import's question, with its WindowAnimeManager
    engine::SaveFiles* saveFiles = nullptr;
    std::string (*saveAsJson)(const engine::Preferences&) = nullptr;

    // Saves the game first, so the file holds it as it stands.
    void BtnExport();
    // The question before an import.
    void UIShow();
    void UIHide();
    // The answer: the platform asks the player for the file.
    void BtnChooseFile();

    // The file's name for the day of `now` (time base seconds).
    static std::string ExportName(double now);

    static constexpr float kTipSeconds = 3.0f;
};

}  // namespace Quillmoor::Plus
