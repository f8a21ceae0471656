// Texts of the main screen come from the language files: English at start, every localized label
// rewritten at once by a change of language, a key the language lacks left empty (said once in
// the log), a language without a file refused, a faulty file explained by its line and column.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "board/UnlockNewAxeWindow.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Ui.h"
#include "platform/store/MemoryPreferences.h"
#include "platform/text/Localization.h"
#include "platform/text/LocalizedText.h"
#include "platform_temp_dir.h"
#include "retention/DailyRewardItem.h"
#include "retention/DailyRewardManager.h"
#include "screens/MainUIManager.h"
#include "screens/SpeedUpManager.h"
#include "shell/DataManager.h"
#include "shell/Language.h"
#include "shell/TextKeys.h"

namespace Quillmoor::Zarvok::test {
namespace {

namespace fs = std::filesystem;
using Plus::Language;

// Compares the texts on screen and in lookups with the JSON files they come from. The first tests
// use the shipped resources, while the LanguageChange fixture builds a small resource folder
// holding a good, a partial, a malformed and a partly wrong language file and points ZARVOK_ASSETS
// at it before the game starts. Its tests then change the language in the running game and look at
// labels, direct lookups and error lines. JSON read here is parsed strictly, so an unreadable file
// throws and fails the test.
nlohmann::json ReadJson(const fs::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

class Texts : public MainSceneTest {
protected:
    // Every localized label of the scene, shown or not.
    std::vector<engine::LocalizedText*> Labels() {
        std::vector<engine::LocalizedText*> labels;
        // One vector is handed to root after root to gather the labels of the whole scene; the
        // flag takes in inactive objects.
        for (std::size_t i = 0; i < scene().rootCount(); ++i)
            scene().GetRoot(i)->GetComponentsInChildren(labels, true);
        return labels;
    }
    // Relies on a rule of the scene: a localized label sits on the same object as the Text it
    // fills. The pointer is used unchecked.
    static std::string TextOf(const engine::LocalizedText& label) {
        return label.gameObject().GetComponent<engine::Text>()->text();
    }
};

TEST_F(Texts, EveryLabelOnScreenShowsTheEnglishTextOfItsKey) {
    StartGame();
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);  // its labels too
    game().Advance(1);
    const auto english = ReadJson(engine::Resources::FindDefaultRoot() / "i18n" / "en.json");
    int onScreen = 0;
    for (const engine::LocalizedText* label : Labels()) {
        EXPECT_TRUE(Plus::IsTextKey(label->key)) << label->key;
        if (!label->gameObject().activeInHierarchy()) continue;
        ++onScreen;
        EXPECT_EQ(TextOf(*label), engine::FormatPlaceholders(
                                      english.at(label->key).get<std::string>(), label->arguments))
            << label->key;
    }
    EXPECT_GE(onScreen, 5);
    EXPECT_EQ(Object("earningPerSecTxt").GetComponent<engine::Text>()->text(),
              "0/s");  // "TxtNumSecond"
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

// The English file is complete: exactly the game's keys, each with a text.
TEST(TextTables, TheEnglishFileHoldsEveryKeyOfTheGameAndNoOther) {
    const auto english = ReadJson(engine::Resources::FindDefaultRoot() / "i18n" / "en.json");
    // An equal count together with the presence of each key below rules out extra entries in the
    // file.
    EXPECT_EQ(english.size(), Plus::kTextKeyCount);
    for (std::string_view key : Plus::TextKeys()) {
        // Stops the test here when a key is missing, because the at() on the next line would
        // throw.
        ASSERT_TRUE(english.contains(std::string(key))) << key;
        EXPECT_FALSE(english.at(std::string(key)).get<std::string>().empty()) << key;
    }
    EXPECT_EQ(english.at("TxtLevelNum"), "Lv.{0}");
    // The first argument replaces {0}, so Lv.{0} with 12 gives Lv.12.
    EXPECT_EQ(engine::FormatPlaceholders(english.at("TxtLevelNum").get<std::string>(), {"12"}),
              "Lv.12");
}

TEST(TextTables, LanguagesHaveTheirCodesAndLowerCaseFlagResources) {
    struct Row {
        Language language;
        const char* name;
        const char* code;
        const char* flag;
    };
    for (const Row& row :
         {Row{Language::English, "English", "en", "flags/english_flag"},
          Row{Language::Indonesian, "Indonesian", "in", "flags/indonesian_flag"},
          Row{Language::ChineseTW, "ChineseTW", "zh-tw", "flags/chinesetw_flag"}}) {
        EXPECT_EQ(Plus::Locale(row.language).name, row.name);
        EXPECT_EQ(Plus::Locale(row.language).code, row.code);
        EXPECT_EQ(Plus::FlagResource(row.language), row.flag);
        EXPECT_TRUE(Plus::Locale(row.language).country.empty());
    }
    // The second argument makes the lookup ignore case. Without it french does not match French
    // and nothing is returned.
    EXPECT_EQ(Plus::LanguageFromName("french", true), Language::French);
    EXPECT_EQ(Plus::LanguageFromName("french"), std::nullopt);
    // Ties the count to the enum: ChineseTW is the last value and numbering starts at 0, so a
    // language added behind it must be reflected here.
    EXPECT_EQ(static_cast<int>(Language::ChineseTW), Plus::kLanguageCount - 1);
}

// Only English and a German file made from it (every text marked), without the key "BtnShop";
// a Spanish file with a syntax fault on its third line, and an Italian one (made like the German)
// whose "BtnOk" is a number.
class LanguageChange : public Texts {
protected:
    // The shipped folder is located and copied first, and the variable is set last, once all the
    // files are in place. Only the tables and the language files are copied, so the game runs
    // without the other resources.
    void SetUp() override {
        const fs::path shipped = engine::Resources::FindDefaultRoot();
        // Without options this copies the files directly in the folder and leaves out the contents
        // of subfolders.
        fs::copy(shipped / "tables", assets_.path() / "tables");
        fs::create_directory(assets_.path() / "i18n");
        fs::copy_file(shipped / "i18n" / "en.json", assets_.path() / "i18n" / "en.json");
        auto german = ReadJson(shipped / "i18n" / "en.json");
        // The loop variable refers to the value inside the object, so assigning to it rewrites the
        // entry. The mark makes a German text differ from the English one for every key.
        for (auto& [key, text] : german.items()) text = "[de] " + text.get<std::string>();
        german.erase("BtnShop");
        std::ofstream(assets_.path() / "i18n" / "de.json") << german.dump();
        // The third line lacks the colon between key and value, which is the fault the
        // malformed-file test expects to be located.
        std::ofstream(assets_.path() / "i18n" / "es.json")
            << "{\n  \"BtnOk\": \"Vale\",\n  \"BtnShop\" \"Tienda\"\n}\n";
        auto italian = ReadJson(shipped / "i18n" / "en.json");
        for (auto& [key, text] : italian.items()) text = "[it] " + text.get<std::string>();
        italian["BtnOk"] = 5;
        std::ofstream(assets_.path() / "i18n" / "it.json") << italian.dump(2);
        ::setenv("ZARVOK_ASSETS", assets_.path().c_str(), 1);
    }
    void TearDown() override {
        // The base class is torn down while the variable is still set. The folder itself goes
        // later, with the fixture object.
        MainSceneTest::TearDown();
        ::unsetenv("ZARVOK_ASSETS");
    }
    // The text expected after the change to German: empty for the erased key, the marked English
    // text for the others.
    static std::string German(const std::string& key) {
        return key == "BtnShop" ? "" : "[de] " + english().at(key).get<std::string>();
    }
    static const nlohmann::json& english() {
        // Read once and kept for later cases, past the life of the temporary folder. Which root it
        // comes from does not matter, since SetUp copies the English file unchanged.
        static const nlohmann::json texts =
            ReadJson(engine::Resources::FindDefaultRoot() / "i18n" / "en.json");
        return texts;
    }

private:
    zarvok_test::TempDir assets_;
};

TEST_F(LanguageChange, RewritesEveryLabelAtOnceAndLeavesAMissingKeyEmpty) {
    StartGame();
    game().Advance(0.5);
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);
    game().Advance(1);
    ASSERT_TRUE(Plus::ChangeLanguage(Language::German));
    int rewritten = 0;
    for (const engine::LocalizedText* label : Labels()) {
        if (!label->gameObject().activeInHierarchy()) continue;
        ++rewritten;
        EXPECT_EQ(TextOf(*label), engine::FormatPlaceholders(German(label->key), label->arguments))
            << label->key;
    }
    EXPECT_GE(rewritten, 5);
    EXPECT_EQ(Plus::LocalizedString("TipNeedMoreSpace"), German("TipNeedMoreSpace"));

    // Labels first shown after the change start in the new language; a key it lacks stays empty.
    MainUIManager::Get().BtnTest();  // a fifth mat, and with it the shop and sell buttons
    MainUIManager::Get().BtnCtrl();
    game().RunFrames(2);
    EXPECT_EQ(Object("DeleteBtnCaption").GetComponent<engine::Text>()->text(), German("TxtDelete"));
    EXPECT_EQ(Object("ShopBtnCaption").GetComponent<engine::Text>()->text(), "");
}

// The units beside numbers (the calendar's seconds, the boost's added seconds and its x2, a
// counted reward) are texts of the language like any other, and follow a change of language.
TEST_F(LanguageChange, UnitsBesideNumbersAreTheLanguagesAndFollowItsChange) {
    auto store = engine::MakeMemoryPreferences();
    store->SetInt("guide", 5);  // past the tutorial, so the calendar opens at start
    StartGameOn(std::move(store));
    Plus::DataManager::Get().isReady = true;
    game().Advance(3);
    ASSERT_TRUE(Shown("DailyRewardManager"));
    SpeedUpManager::Get().UIShow();  // its labels are built and kept up to date, shown or not
    game().Advance(1);
    const Plus::DailyRewardItem& firstDay = *Plus::DailyRewardManager::Get().itemsList.at(0);
    const std::string seconds = std::to_string(firstDay.rewardItemCount);
    const std::string added = std::to_string(static_cast<int>(SpeedUpManager::kBoostSeconds));
    struct Unit {
        const engine::Text* label;
        const char* key;
        std::vector<std::string> arguments;
    };
    const std::vector<Unit> units{
        {firstDay.rewardTxt, "TxtBoostSeconds", {seconds}},
        {Object("rubyBtnSeconds").GetComponent<engine::Text>(), "TxtAddSeconds", {added}},
        {Object("SpeedUpX2").GetComponent<engine::Text>(), "TxtTimesTwo", {}},
    };
    for (const Unit& unit : units) {
        ASSERT_NE(unit.label, nullptr) << unit.key;
        EXPECT_EQ(
            unit.label->text(),
            engine::FormatPlaceholders(english().at(unit.key).get<std::string>(), unit.arguments))
            << unit.key;
    }
    EXPECT_EQ(firstDay.rewardTxt->text(), seconds + " S");  // the English texts as they were

    ASSERT_TRUE(Plus::ChangeLanguage(Language::German));
    for (const Unit& unit : units)
        EXPECT_EQ(unit.label->text(), engine::FormatPlaceholders(German(unit.key), unit.arguments))
            << unit.key;
}

TEST_F(LanguageChange, AMissingKeyIsLoggedOnceHoweverOftenItIsAskedFor) {
    StartGame();
    game().Advance(0.5);
    ASSERT_TRUE(Plus::ChangeLanguage(Language::German));
    // Each lookup answers with an empty string; neither the key nor the English text stands in for
    // it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Plus::LocalizedString("BtnShop"), "");
    game().Advance(1);
    const auto& errors = ErrorLines();
    // Counts the lines naming this key and language over the whole run, so the three lookups
    // together may add only one.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find("no text for key \"BtnShop\" in de") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_EQ(Plus::LocalizedString("BtnOk"), German("BtnOk"));  // the rest of the file is used
}

TEST_F(LanguageChange, AMalformedFileNamesItsLineAndColumnAndEnglishIsShownInstead) {
    StartGame();
    game().Advance(0.5);
    // Unlike a language without a file, one with a malformed file is accepted, and the English
    // texts are used under it.
    EXPECT_TRUE(Plus::ChangeLanguage(Language::Spanish));
    EXPECT_EQ(Plus::LocalizedString("BtnOk"), english().at("BtnOk").get<std::string>());
    EXPECT_EQ(Object("MissionBtnCaption").GetComponent<engine::Text>()->text(),
              english().at("TitleMission").get<std::string>());
    const auto& errors = ErrorLines();
    // Two spaces, the 9 characters of the quoted key and one space fill columns 1 to 12. The
    // quoted value takes 13 to 20, and the parser reports the end of that unexpected token, so
    // column 20.
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               return line.find(
                                          "i18n/es.json is malformed (not valid JSON at "
                                          "line 3, column 20") != std::string::npos;
                           }),
              errors.end())
        << errors.size() << " errors logged";
}

TEST_F(LanguageChange, AnEntryThatIsNoTextIsSkippedAndTheRestOfTheFileIsUsed) {
    StartGame();
    game().Advance(0.5);
    ASSERT_TRUE(Plus::ChangeLanguage(Language::Italian));
    // The number 5 is not turned into text, and English does not step in: the key counts as one
    // without a text.
    EXPECT_EQ(Plus::LocalizedString("BtnOk"), "");
    EXPECT_EQ(Plus::LocalizedString("BtnClose"),
              "[it] " + english().at("BtnClose").get<std::string>());
    const auto& errors = ErrorLines();
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               return line.find("it.json: BtnOk is not a string; entry skipped") !=
                                      std::string::npos;
                           }),
              errors.end())
        << errors.size() << " errors logged";
}

TEST_F(LanguageChange, ALanguageWithoutAFileIsRefusedAndNothingChanges) {
    StartGame();
    game().Advance(0.5);
    // Taken before the attempt, so that both the label and a fresh lookup can be shown to keep the
    // earlier language.
    const std::string before = Object("MissionBtnCaption").GetComponent<engine::Text>()->text();
    EXPECT_FALSE(Plus::ChangeLanguage(Language::French));
    EXPECT_EQ(Object("MissionBtnCaption").GetComponent<engine::Text>()->text(), before);
    EXPECT_EQ(Plus::LocalizedString("TitleMission"), before);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
