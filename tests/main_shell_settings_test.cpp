// The settings window: its three switches act at once, are stored at once and come back as they
// were stored; its links open only web addresses; its buttons lead on to the rate and language
// windows. The language window: one flag per language, the current one marked, a press switching
// every label and storing the language's name; the language chosen at each start.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Ui.h"
#include "platform/services/Consent.h"
#include "platform/text/Localization.h"
#include "retention/MissionData.h"
#include "retention/MissionManager.h"
#include "shell/Flag.h"
#include "shell/Language.h"
#include "shell/MusicManager.h"
#include "shell/Popups.h"
#include "shell/SettingManager.h"
#include "shell/SoundManager.h"
#include "shell/TransManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using engine::RecordingAudio;
using Plus::SettingManager;

class SettingsTest : public MainSceneTest {
protected:
    void StartWithout(const std::vector<std::string>& offKeys = {},
                      const std::string& deviceLanguage = "English",
                      const std::string& storedLanguage = "") {
        engine::HeadlessOptions options = MainSceneOptions();
        options.language = deviceLanguage;
        auto prefs = engine::MakeMemoryPreferences();
        prefs->SetInt("guide", 5);
        for (const std::string& key : offKeys) prefs->SetInt(key, 0);
        if (!storedLanguage.empty()) prefs->SetString("userlanguage", storedLanguage);
        StartGameOn(std::move(prefs), options);  // a game of an earlier case ends first
        game().Advance(3);                       // past the loading screen
    }
    void OpenSettings() {
        ASSERT_TRUE(game().PressOperation("MainUIManager.OpenSettingUI"));
        game().Advance(0.5);
        ASSERT_TRUE(Popups::Get().IsOpen("SettingManager"));
    }
    const std::string& Picture(const std::string& name) {
        return Object(name).GetComponent<engine::Image>()->sprite;
    }
    // Whether the latest play of `clip` on the recording audio was heard.
    bool LastHeard(const std::string& clip) {
        const auto& events = game().audio().events();
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->clip == clip) return event->audible;
        ADD_FAILURE() << clip << " never played";
        return false;
    }
    std::string Label(const std::string& name) {
        return Object(name).GetComponent<engine::Text>()->text();
    }
};

TEST_F(SettingsTest, TheHudButtonOpensTheWindowWithTheSwitchesAsStored) {
    StartWithout({"Music", "Notice"});
    OpenSettings();
    const SettingManager& settings = SettingManager::Get();
    EXPECT_EQ(Picture("soundBtn"), settings.soundon);
    EXPECT_EQ(Picture("musicBtn"), settings.musicoff);
    EXPECT_EQ(Picture("noticeBtn"), settings.noticeoff);
    EXPECT_FALSE(Shown("BtnUmp"));  // until consent is found required
    EXPECT_TRUE(game().PressOperation("SettingManager.UIHide"));
    game().Advance(0.5);
    EXPECT_FALSE(Popups::Get().IsOpen("SettingManager"));
}

// Each switch, pressed off then on: the store, the picture, and what it acts on.
TEST_F(SettingsTest, EachSwitchOffAndOnIsStoredShownAndActsAtOnce) {
    struct Case {
        const char* key;
        const char* operation;
        const char* button;
    };
    for (const Case c : {Case{"Sound", "SettingManager.BtnSound", "soundBtn"},
                         Case{"Music", "SettingManager.BtnMusic", "musicBtn"},
                         Case{"Notice", "SettingManager.BtnNotice", "noticeBtn"}}) {
        SCOPED_TRACE(c.key);
        StartWithout();
        OpenSettings();
        SettingManager& settings = SettingManager::Get();
        const std::string click = SoundManager::Get().btnFX;
        const std::string track = MusicManager::Get().BGM[0];
        outside.notifications.Schedule("my_channel", "t", "x", kStartTime + 100);
        const int cancels = outside.notifications.cancels;
        const int asks = outside.notifications.permissionAsks;
        game().audio().Clear();

        ASSERT_TRUE(game().PressOperation(c.operation));
        EXPECT_EQ(store().GetInt(c.key, 1), 0);
        const std::string key = c.key;
        EXPECT_EQ(Picture(c.button), key == "Sound"   ? settings.soundoff
                                     : key == "Music" ? settings.musicoff
                                                      : settings.noticeoff);
        EXPECT_EQ(SoundManager::Get().IsMuted, key == "Sound");
        EXPECT_EQ(MusicManager::Get().IsMuted, key == "Music");
        EXPECT_EQ(outside.notifications.pending.empty(), key == "Notice");
        EXPECT_EQ(outside.notifications.cancels, cancels + (key == "Notice" ? 1 : 0));
        if (key != "Notice") {
            EXPECT_EQ(LastHeard(click), key != "Sound");  // the click comes after
        }
        // The music plays on silently: the same track, never restarted.
        EXPECT_TRUE(MusicManager::Get().audioSource->isPlaying());
        EXPECT_EQ(MusicManager::Get().audioSource->clip, track);

        Restart();
        game().Advance(3);
        OpenSettings();
        EXPECT_EQ(SoundManager::Get().IsMuted, key == "Sound");
        EXPECT_EQ(MusicManager::Get().IsMuted, key == "Music");
        game().audio().Clear();
        ASSERT_TRUE(game().PressOperation(c.operation));
        EXPECT_EQ(store().GetInt(c.key, 0), 1);
        EXPECT_EQ(Picture(c.button), key == "Sound"   ? SettingManager::Get().soundon
                                     : key == "Music" ? SettingManager::Get().musicon
                                                      : SettingManager::Get().noticeon);
        EXPECT_FALSE(SoundManager::Get().IsMuted);
        EXPECT_FALSE(MusicManager::Get().IsMuted);
        if (key != "Notice") {
            EXPECT_TRUE(LastHeard(click));
        }
        // Leave to show reminders is asked only by switching them on: not at the start, not
        // by switching them off.
        EXPECT_EQ(outside.notifications.permissionAsks, asks + (key == "Notice" ? 1 : 0));
        const bool restarted = std::any_of(
            game().audio().events().begin(), game().audio().events().end(),
            [](const RecordingAudio::Event& e) { return e.what == "play" || e.what == "stop"; });
        EXPECT_FALSE(restarted) << "unmuting restarted the music";
    }
}

// The consent step answers as the fake consent SDK is told; the settings window then offers the
// privacy options exactly where consent is asked, and they show the form whatever the answer.
TEST_F(SettingsTest, ThePrivacyOptionsAreOfferedWhereConsentIsAskedAndShowTheFormAgain) {
    for (const auto status :
         {engine::ConsentStatus::Required, engine::ConsentStatus::NotRequired}) {
        const bool asked = status == engine::ConsentStatus::Required;
        SCOPED_TRACE(asked ? "consent asked" : "no consent needed");
        outside = {};
        outside.consent.formAvailable = true;
        outside.consent.status = status;
        StartWithout();
        ASSERT_EQ(outside.adverts.initializations.size(), 1u);
        outside.adverts.initializations[0]();  // the advertising SDK is up: the consent step runs
        game().RunFrames(1);
        ASSERT_EQ(outside.consent.infoUpdates.size(), 1u);
        outside.consent.infoUpdates[0](std::nullopt);
        game().RunFrames(1);
        auto form = std::make_shared<engine::test::FakeConsentForm>();
        ASSERT_EQ(outside.consent.formLoads.size(), 1u);
        outside.consent.formLoads[0](form, std::nullopt);
        game().RunFrames(1);
        if (asked) {
            ASSERT_EQ(form->shows.size(), 1u);
            outside.consent.status = engine::ConsentStatus::Obtained;
            form->shows[0](std::nullopt);
            game().RunFrames(1);
        }
        OpenSettings();
        EXPECT_EQ(Shown("BtnUmp"), asked);
        if (!asked) continue;
        const std::size_t loads = outside.consent.formLoads.size();
        ASSERT_TRUE(game().PressOperation("SettingManager.OpenUmp"));
        ASSERT_EQ(outside.consent.formLoads.size(), loads + 1);
        outside.consent.formLoads.back()(form, std::nullopt);
        game().RunFrames(1);
        EXPECT_EQ(form->shows.size(), 2u) << "the answer on file could not be changed";
    }
}

TEST_F(SettingsTest, LinksOpenTheSettingsFilesWebAddressesAndNothingElse) {
    StartWithout();
    OpenSettings();
    SettingManager& settings = SettingManager::Get();
    for (const char* operation : {"SettingManager.HomePage", "SettingManager.Facebook",
                                  "SettingManager.Twitter", "SettingManager.Tiktok"})
        EXPECT_TRUE(game().PressOperation(operation)) << operation;
    EXPECT_EQ(game().device().openedUrls(),
              (std::vector<std::string>{settings.links.HomePage, settings.links.Facebook,
                                        settings.links.Twitter, settings.links.Tiktok}));
    for (const std::string& url : game().device().openedUrls())
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;

    settings.links.HomePage = "file:///etc/passwd";
    settings.links.Twitter = "javascript:alert(1)";
    EXPECT_TRUE(game().PressOperation("SettingManager.HomePage"));
    EXPECT_TRUE(game().PressOperation("SettingManager.Twitter"));
    EXPECT_EQ(game().device().openedUrls().size(), 4u);
    EXPECT_TRUE(game().log().Contains("Refused to open \"file:///etc/passwd\""));
    EXPECT_TRUE(game().log().Contains("Refused to open \"javascript:alert(1)\""));
}

TEST_F(SettingsTest, TheLanguageWindowOffersEveryLanguageInTheTablesOrder) {
    StartWithout();
    OpenSettings();
    ASSERT_TRUE(game().PressOperation("SettingManager.OpenTrans"));
    game().Advance(0.5);
    EXPECT_TRUE(Popups::Get().IsOpen("TransManager"));
    EXPECT_FALSE(Popups::Get().IsOpen("SettingManager"));
    const engine::GameObject& list = *Plus::TransManager::Get().TransList;
    ASSERT_EQ(list.childCount(), static_cast<std::size_t>(Plus::kLanguageCount));
    for (std::size_t i = 0; i < list.childCount(); ++i) {
        const auto language = static_cast<Plus::Language>(i);
        const engine::GameObject& tile = *list.GetChild(i);
        EXPECT_EQ(tile.name(), Plus::Locale(language).name);
        ASSERT_NE(tile.GetComponent<Flag>(), nullptr);
        EXPECT_EQ(tile.GetComponent<Flag>()->language, language);
        EXPECT_EQ(tile.GetComponent<engine::Image>()->sprite, Plus::FlagPicturePath(language));
        // Each tile lies right of the one before in its row, or starts a lower row.
        if (i > 0) {
            const engine::Vec2 here = tile.GetComponent<engine::RectTransform>()->anchoredPosition;
            const engine::Vec2 before =
                list.GetChild(i - 1)->GetComponent<engine::RectTransform>()->anchoredPosition;
            EXPECT_TRUE(here.y < before.y || (here.y == before.y && here.x > before.x)) << i;
        }
    }
    EXPECT_TRUE(Shown("EnglishMark"));
    EXPECT_FALSE(Shown("FrenchMark"));
}

// French, then Arabic, then traditional Chinese by their flags: stored by name, every label in
// the new language at once, the mark on the new flag only; the next start keeps the last one.
TEST_F(SettingsTest, AFlagSwitchesEveryLabelStoresItsNameAndMovesTheMark) {
    StartWithout();
    OpenSettings();
    ASSERT_TRUE(game().PressOperation("SettingManager.OpenTrans"));
    game().Advance(0.5);
    for (const char* name : {"French", "Arabic", "ChineseTW"}) {
        SCOPED_TRACE(name);
        const Plus::Language language = *Plus::LanguageFromName(name);
        ASSERT_TRUE(game().Press(name));
        EXPECT_EQ(store().GetString("userlanguage"), name);
        EXPECT_EQ(engine::Localization::Get().currentLanguage(), Plus::Locale(language).code);
        const std::string title = engine::Localization::Get().Get("TxtLanguage");
        EXPECT_NE(title, "Language");
        EXPECT_EQ(Label("TransTitle"), title);
        EXPECT_EQ(Label("SettingTitle"), engine::Localization::Get().Get("TitleSetting"));
        EXPECT_EQ(Label("MissionBtnCaption"), engine::Localization::Get().Get("TitleMission"));
        for (const Plus::LocaleInfo& locale : Plus::AllLocales())
            EXPECT_EQ(Shown(std::string(locale.name) + "Mark"), locale.name == name) << locale.name;
        EXPECT_TRUE(Popups::Get().IsOpen("TransManager"));  // the window stays
    }
    Restart();
    EXPECT_EQ(engine::Localization::Get().currentLanguage(), "zh-tw");
    EXPECT_EQ(store().GetString("userlanguage"), "ChineseTW");
}

// The language of a start: the stored one (any letter case), else the device's, else English.
TEST_F(SettingsTest, EachStartChoosesTheStoredTheDevicesOrEnglish) {
    struct Case {
        const char* device;
        const char* stored;  // "" for none
        const char* code;
        const char* storedAfter;
    };
    for (const Case c :
         {Case{"French", "", "fr", "French"}, Case{"German", "", "de", "German"},
          Case{"Klingon", "", "en", "English"}, Case{"German", "french", "fr", "french"},
          Case{"German", "Elvish", "en", "Elvish"}}) {
        SCOPED_TRACE(std::string(c.device) + " / " + c.stored);
        StartWithout({}, c.device, c.stored);
        EXPECT_EQ(engine::Localization::Get().currentLanguage(), c.code);
        EXPECT_EQ(store().GetString("userlanguage"), c.storedAfter);
        EXPECT_EQ(Label("MissionBtnCaption"), engine::Localization::Get().Get("TitleMission"));
        // Looked up once by the start-up, so only in its language if chosen before it.
        for (int i = 0; i < MissionData::kMissionCount; ++i)
            EXPECT_EQ(MissionManager::Get().MissionText(i),
                      engine::Localization::Get().Get("TxtMission0" + std::to_string(i + 1)))
                << i;
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
