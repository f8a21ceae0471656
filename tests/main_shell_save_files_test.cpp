// The save as a file of the player's, where the platform keeps files for them: the settings
// window's export hands over the save as it stands, in the very text --export-save writes, named
// after the day; its import asks first, and only the answer asks the platform for a file. Where
// the platform has no such files, the settings window shows neither button and keeps its size.
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/HeadlessRunner.h"
#include "app/SaveDump.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"
#include "shell/Popups.h"
#include "shell/TipsManager.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

namespace fs = std::filesystem;

class SaveFilesTest : public MainSceneTest {
protected:
    void StartPlaying() {
        StartGame([](engine::Preferences& store) {
            store.SetInt("guide", 5);
            TakeTodaysDailyReward(store);
        });
        game().Advance(3);  // past the loading screen
    }
    void OpenSettings() {
        ASSERT_TRUE(game().PressOperation("MainUIManager.OpenSettingUI"));
        game().Advance(0.5);
        ASSERT_TRUE(Popups::Get().IsOpen("SettingManager"));
    }
    std::string Tip() {
        return Shown("TipsUI") ? Plus::TipsManager::Get().messageTransform->text() : "";
    }
};

// The settings panel's buttons, top to bottom: none overlaps the next, all inside the panel.
void ExpectStackedInsidePanel(const std::vector<engine::Rect>& rows, const engine::Rect& panel) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].y, panel.y) << "row " << i;
        EXPECT_LE(rows[i].y + rows[i].height, panel.y + panel.height) << "row " << i;
        if (i > 0) {
            EXPECT_GE(rows[i].y, rows[i - 1].y + rows[i - 1].height) << "row " << i;
        }
    }
}

TEST_F(SaveFilesTest, TheButtonsStandInTheSettingsOnlyWhereThePlatformKeepsFiles) {
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "with save files" : "without save files");
        outside.offersSaveFiles = offered;
        StartPlaying();
        OpenSettings();
        game().Advance(1);  // the panel has slid in
        EXPECT_EQ(scene().FindIncludingInactive("ExportSaveBtn") != nullptr, offered);
        EXPECT_EQ(scene().FindIncludingInactive("ImportSaveBtn") != nullptr, offered);
        std::vector<engine::Rect> rows;
        for (const char* name :
             {"SettingTitle", "soundBtnCaption", "LanguageBtn", "RateBtn", "InviteBtn",
              "ExportSaveBtn", "BtnUmp", "HomePageBtn", "TwitterBtn"}) {
            engine::GameObject* row = scene().FindIncludingInactive(name);
            if (row == nullptr) continue;
            row->SetActive(true);  // the privacy button too, as where consent is asked
            rows.push_back(engine::UiScreenRect(*row));
        }
        rows.push_back(engine::UiScreenRect(
            FindActiveButtonByOperation(scene(), "SettingManager.UIHide", true)->gameObject()));
        EXPECT_EQ(rows.size(), offered ? 10u : 9u);
        ExpectStackedInsidePanel(rows, engine::UiScreenRect(Object("SettingPanel")));
        if (offered) {
            const engine::Rect exportRect = engine::UiScreenRect(Object("ExportSaveBtn"));
            const engine::Rect importRect = engine::UiScreenRect(Object("ImportSaveBtn"));
            EXPECT_EQ(exportRect.y, importRect.y);
            EXPECT_LE(exportRect.x + exportRect.width, importRect.x);  // side by side, in order
        }
    }
}

TEST_F(SaveFilesTest, ExportSavesTheGameFirstAndHandsItOverNamedAfterTheDay) {
    StartPlaying();
    ASSERT_TRUE(game().PressOperation("MainUIManager.BtnBuyAxe"));
    game().Advance(20);  // coins come in between the periodic saves
    OpenSettings();
    ASSERT_TRUE(game().PressOperation("SaveFileManager.BtnExport"));
    ASSERT_EQ(outside.saveFiles.handed.size(), 1u);
    const auto& file = outside.saveFiles.handed.front();
    EXPECT_EQ(file.name, "zarvok-save-2026-03-05.json");
    const auto handed = nlohmann::json::parse(file.text);
    EXPECT_EQ(handed.at("coins"), FormatNumber(data().coins));
    EXPECT_EQ(handed.at("axesString"), data().axesString);
    EXPECT_EQ(file.text, DumpSaveAsJson(store()));
    EXPECT_EQ(Tip(), "Save exported as zarvok-save-2026-03-05.json");
    EXPECT_EQ(outside.saveFiles.asks, 0);
}

TEST_F(SaveFilesTest, AnExportThePlatformRefusesIsToldAndLogged) {
    StartPlaying();
    outside.saveFiles.refusal = "no room for downloads";
    OpenSettings();
    ASSERT_TRUE(game().PressOperation("SaveFileManager.BtnExport"));
    EXPECT_EQ(Tip(), "Could not export the save");
    bool logged = false;
    for (const std::string& line : ErrorLines())
        logged |= line.find("no room for downloads") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SaveFilesTest, ImportAsksFirstAndOnlyTheAnswerAsksForAFile) {
    StartPlaying();
    OpenSettings();
    ASSERT_TRUE(game().PressOperation("SaveFileManager.UIShow"));
    game().Advance(1);
    ASSERT_TRUE(Popups::Get().IsOpen("SaveFileManager"));
    EXPECT_TRUE(Popups::Get().IsOpen("SettingManager"));  // under the question
    EXPECT_EQ(outside.saveFiles.asks, 0);
    EXPECT_TRUE(Popups::Get().Back());  // the back key says no
    game().Advance(1);
    EXPECT_FALSE(Popups::Get().IsOpen("SaveFileManager"));
    EXPECT_EQ(outside.saveFiles.asks, 0);

    ASSERT_TRUE(game().PressOperation("SaveFileManager.UIShow"));
    game().Advance(1);
    ASSERT_TRUE(game().PressOperation("SaveFileManager.BtnChooseFile"));
    EXPECT_EQ(outside.saveFiles.asks, 1);
    game().Advance(1);
    EXPECT_FALSE(Popups::Get().IsOpen("SaveFileManager"));
    // The save stands as the game does, for the import's backup of it.
    EXPECT_EQ(store().GetString("coins"), FormatNumber(data().coins));
}

TEST_F(SaveFilesTest, AnImportThePlatformCannotTakeIsToldAndLogged) {
    StartPlaying();
    outside.saveFiles.refusal = "this page stores nothing";
    OpenSettings();
    ASSERT_TRUE(game().PressOperation("SaveFileManager.UIShow"));
    game().Advance(1);
    ASSERT_TRUE(game().PressOperation("SaveFileManager.BtnChooseFile"));
    EXPECT_EQ(outside.saveFiles.asks, 1);
    EXPECT_EQ(Tip(), "The save could not be imported; your game is as it was.");
    bool logged = false;
    for (const std::string& line : ErrorLines())
        logged |= line.find("this page stores nothing") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The same text as --export-save writes from the folder, byte for byte.
TEST(SaveFilesExport, HandsOverWhatTheCommandLineExportWrites) {
    zarvok_test::TempDir dir;
    const fs::path dataDir = dir.path() / "data";
    fs::create_directories(dataDir);
    engine::test::FakeSaveFiles files;
    zarvok_test::CaptureLog log;
    auto store = engine::OpenSqlitePreferences(SaveDatabasePath(dataDir).string(), log);
    store->SetInt("guide", 5);
    TakeTodaysDailyReward(*store);
    engine::HeadlessGame game(MainSceneBuilder({.saveFiles = &files}), std::move(store),
                              MainSceneOptions());
    game.Advance(4);
    ASSERT_TRUE(game.PressOperation("MainUIManager.BtnBuyAxe"));
    game.Advance(15);
    ASSERT_TRUE(game.PressOperation("MainUIManager.OpenSettingUI"));
    game.Advance(0.5);
    ASSERT_TRUE(game.PressOperation("SaveFileManager.BtnExport"));
    ASSERT_EQ(files.handed.size(), 1u);

    CommandLine commandLine;
    commandLine.dataDir = dataDir.string();
    commandLine.saveFile = (dir.path() / "exported.json").string();
    ASSERT_EQ(ExportSave(commandLine), 0);
    std::ifstream in(commandLine.saveFile, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(files.handed.front().text + "\n", written);
    EXPECT_NE(nlohmann::json::parse(written).at("axesString"), "0,0,0,0");
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
