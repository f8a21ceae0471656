// The desktop client's language: on a fresh save in a session whose locale is French the first
// start chooses French and stores it, and the stored choice then outlasts a change of the locale;
// a language named at launch replaces a stored one for every text of the start and is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/LaunchLanguage.h"
#include "app/MainScene.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/desktop/SdlSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/WallClock.h"
#include "platform/text/Localization.h"
#include "platform/text/LocalizedText.h"
#include "platform_temp_dir.h"
#include "screens/UIManager.h"
#include "shell/LoadingManager.h"
#include "shell/Popups.h"

namespace engine::sdl::test {
namespace {

// The locale variables as a desktop session would set them, for as long as it lives.
class SessionLocale {
public:
    SessionLocale() {
        for (int i = 0; i < 3; ++i)
            if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
    }
    ~SessionLocale() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    void Lang(const char* value) { setenv("LANG", value, 1); }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

// A run on the save in `dir`, by frames of game time, for at most `frames` of them.
DesktopOptions WindowlessRun(const std::filesystem::path& dir, int frames) {
    DesktopOptions options;
    options.storePath = dir / "zarvok.db";
    options.startTime = ParseIsoLocalTime("2026-03-05T10:00:00");
    options.seed = 1;
    options.stepPerFrame = true;
    options.unpaced = true;
    options.frames = frames;
    return options;
}

TEST(DesktopLanguage, AFrenchSessionStartsInFrenchAndTheChoiceStays) {
    PreferWindowlessDrivers();
    SessionLocale locale;
    zarvok_test::TempDir dir;
    DesktopOptions options = WindowlessRun(dir.path(), 30);
    std::string shown;
    options.onFrame = [&shown](Scene&, SDL_Renderer*) {
        shown = Localization::Get().currentLanguage();
        return true;
    };
    ConsoleLog log;

    locale.Lang("fr_FR.UTF-8");
    ASSERT_EQ(RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})), 0);
    EXPECT_EQ(shown, "fr");
    EXPECT_EQ(OpenSqlitePreferences(options.storePath.string(), log)->GetString("userlanguage"),
              "French");

    locale.Lang("de_DE.UTF-8");
    ASSERT_EQ(RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})), 0);
    EXPECT_EQ(shown, "fr");
    EXPECT_EQ(OpenSqlitePreferences(options.storePath.string(), log)->GetString("userlanguage"),
              "French");
}

nlohmann::json LanguageFile(const char* code) {
    return nlohmann::json::parse(
        std::ifstream(Resources::FindDefaultRoot() / "i18n" / (std::string(code) + ".json")));
}

// A pattern matching the texts a language-file text becomes: "{0}", "{1}" … stand for anything.
std::regex PatternOf(const std::string& text) {
    static const std::regex placeholder(R"(\\\{[0-9]+\\\})");
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex(
        std::regex_replace(std::regex_replace(text, special, R"(\$&)"), placeholder, R"([\s\S]*)"));
}

// The texts of German and English that French does not share, as patterns; texts with fewer
// than three characters besides their placeholders ("{0}s") would match too much.
std::vector<std::pair<std::string, std::regex>> OtherLanguagesTexts() {
    const nlohmann::json french = LanguageFile("fr");
    std::set<std::string> frenchTexts;
    for (const auto& [key, text] : french.items()) frenchTexts.insert(text.get<std::string>());
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::vector<std::pair<std::string, std::regex>> others;
    for (const char* code : {"de", "en"}) {
        const nlohmann::json file = LanguageFile(code);
        for (const auto& [key, value] : file.items()) {
            const std::string text = value.get<std::string>();
            if (!frenchTexts.contains(text) &&
                std::regex_replace(text, placeholder, "").size() >= 3)
                others.emplace_back(std::string(code) + " " + key, PatternOf(text));
        }
    }
    return others;
}

// What one frame of the scene shows: every shown text, and every shown localized label's key.
struct ShownTexts {
    std::vector<std::pair<std::string, std::string>> texts;   // object name, text
    std::vector<std::pair<std::string, std::string>> labels;  // key, text
};

ShownTexts CollectShownTexts(Scene& scene) {
    ShownTexts shown;
    std::vector<Text*> texts;
    std::vector<LocalizedText*> labels;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        scene.GetRoot(i)->GetComponentsInChildren(texts);
        scene.GetRoot(i)->GetComponentsInChildren(labels);
    }
    for (const Text* text : texts)
        if (text->gameObject().activeInHierarchy() && !text->text().empty())
            shown.texts.emplace_back(text->gameObject().name(), text->text());
    for (const LocalizedText* label : labels)
        if (label->gameObject().activeInHierarchy())
            shown.labels.emplace_back(label->key, label->gameObject().GetComponent<Text>()->text());
    return shown;
}

// A save that chose German, past the consent form, the tutorial and the day's reward.
void WriteGermanSave(const std::filesystem::path& store) {
    ConsoleLog log;
    auto prefs = OpenSqlitePreferences(store.string(), log);
    prefs->SetString("userlanguage", "German");
    prefs->SetInt("consentAnswer", 1);
    prefs->SetInt("guide", 5);
    prefs->SetString("dailyRewardTime", "3_5");
    prefs->Flush();
}

// Once the start-up is over, opens the window of `operation` and takes what the screen shows
// half a second after it opened; then ends the run.
std::function<bool(Scene&, SDL_Renderer*)> ShowWindowThenLook(const char* operation,
                                                              const char* windowClass,
                                                              std::optional<ShownTexts>& seen) {
    return [operation, windowClass, &seen, openFrames = 0](Scene& scene, SDL_Renderer*) mutable {
        using namespace Quillmoor;
        if (Plus::LoadingManager::Get().IsShowing()) return true;
        if (!Zarvok::Popups::Get().IsOpen(windowClass)) {
            if (!Zarvok::UIManager::Get().blockTap())
                if (Button* button = FindActiveButtonByOperation(scene, operation, true))
                    button->Press();
            return true;
        }
        if (++openFrames < 30) return true;
        seen = CollectShownTexts(scene);
        return false;
    };
}

// Every localized label shows its French text, and no text is one of German or English.
void ExpectOnlyFrench(const ShownTexts& seen) {
    const auto french = LanguageFile("fr");
    EXPECT_FALSE(seen.labels.empty());
    for (const auto& [key, text] : seen.labels) EXPECT_EQ(text, french.at(key)) << key;
    const auto others = OtherLanguagesTexts();
    for (const auto& [object, text] : seen.texts)
        for (const auto& [key, pattern] : others)
            EXPECT_FALSE(std::regex_match(text, pattern))
                << object << " shows \"" << text << "\", the text of " << key;
}

TEST(DesktopLanguage, ALaunchLanguageShowsEveryTextInItOverAStoredOneAndIsKept) {
    PreferWindowlessDrivers();
    zarvok_test::TempDir dir;
    DesktopOptions options = WindowlessRun(dir.path(), 600);
    options.language = "French";
    WriteGermanSave(options.storePath);
    std::optional<ShownTexts> seen;
    options.onFrame = ShowWindowThenLook("MainUIManager.OpenMissionUI", "MissionManager", seen);

    ASSERT_EQ(RunDesktop(options, Quillmoor::Zarvok::ChoosingLanguage(
                                      "French", Quillmoor::Zarvok::MainSceneBuilder({}))),
              0);
    ASSERT_TRUE(seen) << "the mission window never opened";
    ExpectOnlyFrench(*seen);
    ConsoleLog log;
    EXPECT_EQ(OpenSqlitePreferences(options.storePath.string(), log)->GetString("userlanguage"),
              "French");

    // The next start without a launch language keeps the choice.
    options.language.clear();
    seen.reset();
    options.onFrame = ShowWindowThenLook("MainUIManager.OpenMissionUI", "MissionManager", seen);
    ASSERT_EQ(RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})), 0);
    ASSERT_TRUE(seen) << "the mission window never opened";
    ExpectOnlyFrench(*seen);
}

}  // namespace
}  // namespace engine::sdl::test
