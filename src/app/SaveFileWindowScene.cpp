// The question before a save is imported from a file of the player's: their game is replaced by
// the one in the file, so it says so and offers the file's choice or a way back. Its manager also
// hands the save over for the settings window's export.
#include "app/SaveDump.h"
#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/services/OutsideServices.h"
#include "shell/SaveFileManager.h"

namespace Quillmoor::Zarvok {
namespace {

void BuildSaveFileWindow(const WindowSite& site) {
    engine::Scene& scene = site.scene;
    auto built = ui::NewWindow<Plus::SaveFileManager>(
        scene, {.panel = {.name = "SaveFilePanel", .size = {600, 640}}, .slides = true});
    Plus::SaveFileManager& manager = built.manager;
    engine::GameObject& panel = built.parts.panel;
    manager.saveFiles = site.outside.saveFiles;
    manager.saveAsJson = DumpSaveAsJson;
    ui::LocalizedLabel(scene, "SaveFileTitle", panel, "TxtImportSave", {0, 232}, {480, 80},
                       theme::kPanelTitle);
    ui::LocalizedLabel(scene, "SaveFileQuestion", panel, "TxtImportSaveAsk", {0, 40}, {500, 240},
                       theme::kPanelText);
    ui::CaptionedButton(scene, panel,
                        {.name = "ChooseFileBtn",
                         .position = {-135, -200},
                         .size = {240, 88},
                         .captionKey = "BtnChooseFile"},
                        "SaveFileManager.BtnChooseFile", [&manager] { manager.BtnChooseFile(); });
    ui::CloseButton(scene, built.parts, panel,
                    {.name = "CloseBtn",
                     .picture = "btn_grey",
                     .position = {135, -200},
                     .size = {240, 88},
                     .captionKey = "BtnClose"},
                    "SaveFileManager.UIHide", [&manager] { manager.UIHide(); });
}

const WindowRegistration<Plus::SaveFileManager> registered{1105, BuildSaveFileWindow};

}  // namespace
}  // namespace Quillmoor::Zarvok
