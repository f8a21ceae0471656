// The corner of promoted apps on the main scene: as shipped it is built and stays hidden; a list
// with refused lines is reported in one log line with the line's number and leaves the corner
// the apps it could read (none: no button); unlocked, the corner shows one app at a time and
// another every few main ticks; a press opens the link window on the app's address, and its Open
// button hands that address, and only a web address, to the URL opener.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "board/HomeController.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Ui.h"
#include "platform_temp_dir.h"
#include "shell/AppButton.h"
#include "shell/LinkManager.h"
#include "shell/Popups.h"
#include "shell/RandomAppsManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

namespace fs = std::filesystem;
using Plus::AppButton;
using Plus::RandomAppsManager;

const std::string kHeader = "id\tname\ticon\tandroid\tios\n";
const std::string kGem =
    "1\tGemwright\tpictures/promo/gemwright.png\thttps://www.quillmoor.example/a?app=gem\t\n";
const std::string kCoin =
    "2\tCoinfall\tpictures/promo/coinfall.png\thttps://www.quillmoor.example/a?app=coin\t\n";
const std::string kStar =
    "3\tStarloom\tpictures/promo/starloom.png\thttps://www.quillmoor.example/a?app=star\t\n";

// The game on a copy of the shipped resources whose app list the test writes (or removes).
class PromotedApps : public MainSceneTest {
protected:
    // Works on a private copy, so a case can rewrite or delete the list without touching the
    // shipped resources. The variable is set here because the game is started later, inside the
    // test body.
    void SetUp() override {
        fs::copy(engine::Resources::FindDefaultRoot(), assets_.path(), fs::copy_options::recursive);
        ::setenv("ZARVOK_ASSETS", assets_.path().c_str(), 1);
    }
    // The game ends first, while the variable still points at the copy; the copy itself goes last,
    // when the fixture and its assets_ member are destroyed.
    void TearDown() override {
        MainSceneTest::TearDown();
        ::unsetenv("ZARVOK_ASSETS");
    }
    fs::path ListFile() const { return assets_.path() / "config" / "promoted_apps.tsv"; }
    // Replaces the whole list. The temporary stream closes at the end of the statement, so the
    // text is on disk before the game starts; binary mode keeps "\r\n" and "\n" exactly as the
    // test wrote them.
    void WriteList(const std::string& text) { std::ofstream(ListFile(), std::ios::binary) << text; }
    // Starts with the corner unlocked, a different app every `seconds`.
    void StartUnlocked(double seconds = 3) {
        // The hook is stored in the fixture and can run again after this call has returned, so it
        // holds its own copy of seconds.
        beforeFirstFrame = [seconds] {
            RandomAppsManager::Get().lockCorner = false;
            RandomAppsManager::Get().rotateSeconds = seconds;
        };
        StartGameOn(engine::MakeMemoryPreferences());  // a game of an earlier case ends first
    }
    RandomAppsManager& corner() { return RandomAppsManager::Get(); }
    // Read from the labels of the built buttons, shown or hidden, in the order of uiList, so it
    // tells what was built and not just what was parsed.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const AppButton* button : corner().uiList) names.push_back(button->text->text());
        return names;
    }
    // The app whose button shows; nothing when none or more than one does.
    std::optional<std::string> ShownApp() {
        if (!corner().holder->activeInHierarchy()) return std::nullopt;
        // The id kept is that of the last active button, so the count decides: with "1" and "2"
        // both active, shown holds "2" but count is 2, and the result is nothing.
        std::optional<std::string> shown;
        int count = 0;
        for (const AppButton* button : corner().uiList)
            if (button->gameObject().activeInHierarchy()) {
                shown = button->_info.id;
                ++count;
            }
        return count == 1 ? shown : std::nullopt;
    }
    std::vector<std::string> PromotionLines() {
        std::vector<std::string> lines;
        // rfind from position 0 can match only at the start of the line, so a line with the prefix
        // further in does not count.
        for (const std::string& line : ErrorLines())
            if (line.rfind("Promoted apps: ", 0) == 0) lines.push_back(line);
        return lines;
    }

private:
    zarvok_test::TempDir assets_;
};

TEST_F(PromotedApps, TheShippedListBuildsAHiddenButtonPerAppAndTheCornerStaysLocked) {
    StartGame();
    // Without this the loop below would pass on an empty list.
    ASSERT_GE(corner().uiList.size(), 2u);
    EXPECT_EQ(corner().uiList.size(), corner().appsInfo.size());
    for (std::size_t i = 0; i < corner().uiList.size(); ++i) {
        const AppButton& button = *corner().uiList[i];
        EXPECT_EQ(button._info.id, corner().appsInfo[i].id) << "the buttons keep the list's order";
        EXPECT_EQ(button.text->text(), corner().appsInfo[i].name);
        EXPECT_EQ(button.img->sprite, corner().appsInfo[i].icon);
        EXPECT_TRUE(button.img->enabled());
        EXPECT_EQ(button.gameObject().parent(), corner().holder);
        EXPECT_FALSE(button.gameObject().activeSelf());
        EXPECT_EQ(button.gameObject().GetComponent<AppButton>(), &button);
    }
    EXPECT_TRUE(corner().Locked);
    // Neither a hundred main ticks nor five seconds of game time may bring the locked corner out,
    // and a hidden button takes no press.
    for (int tick = 0; tick < 100; ++tick) HomeController::Get().AutoCount();
    game().Advance(5);
    EXPECT_FALSE(corner().holder->activeInHierarchy());
    EXPECT_FALSE(game().PressOperation("AppButton.OpenLinkNotice"));
    EXPECT_TRUE(PromotionLines().empty()) << PromotionLines().front();
}

// One list and what a start with it must give: buttons and log are checked together, since a
// refused line must be reported without costing the good lines around it.
struct ListCase {
    const char* what;
    std::optional<std::string> text;  // nothing: the file is missing
    std::vector<std::string> names;   // the buttons built
    std::string logLine;              // the start of the one log line; empty: none
};

TEST_F(PromotedApps, AFaultyListIsReportedInOneLineAndTheCornerKeepsWhatCouldBeRead) {
    const ListCase cases[] = {
        {"good", kHeader + kGem + kCoin, {"Gemwright", "Coinfall"}, ""},
        {"an empty line, a short line and an unsafe icon among good ones",
         kHeader + kGem + "\r\n2\tShort\tpictures/a.png\r\n" +
             "3\tSly\t../../etc/passwd\thttps://s.test/\t\n" + kStar,
         {"Gemwright", "Starloom"},
         "Promoted apps: config/promoted_apps.tsv:4: has 3 tab-separated fields"},
        {"only refused lines",
         kHeader + "x\n" + "1\tBad\tpictures/a.png\tfile:///etc/passwd\t\n",
         {},
         "Promoted apps: config/promoted_apps.tsv:2: has 1 tab-separated fields"},
        {"the header only", kHeader, {}, ""},
        {"no list", std::nullopt, {}, "Promoted apps: config/promoted_apps.tsv is missing"},
    };
    for (const ListCase& c : cases) {
        // Removing comes first so that the case without text finds no file, not the list of the
        // case before it.
        fs::remove(ListFile());
        if (c.text) WriteList(*c.text);
        StartUnlocked();
        EXPECT_EQ(Names(), c.names) << c.what;
        // This relies on the log starting afresh with each game: the header-only case expects no
        // line although the case before it logs one.
        const std::vector<std::string> lines = PromotionLines();
        if (c.logLine.empty()) {
            EXPECT_TRUE(lines.empty()) << c.what << ": " << lines.front();
        } else {
            // Stops the test unless there is exactly one line, because lines[0] is read next.
            ASSERT_EQ(lines.size(), 1u) << c.what;
            EXPECT_EQ(lines[0].rfind(c.logLine, 0), 0u) << lines[0];
        }
        // Unlocked, the corner shows exactly when an app was read.
        for (int tick = 0; tick < 10; ++tick) HomeController::Get().AutoCount();
        // Checked in both directions: with no app read, the holder itself must stay off even
        // though the corner is unlocked.
        EXPECT_EQ(corner().holder->activeSelf(), !c.names.empty()) << c.what;
        EXPECT_EQ(ShownApp().has_value(), !c.names.empty()) << c.what;
    }
}

TEST_F(PromotedApps, UnlockedTheCornerShowsOneAppAndAnotherEveryFewSeconds) {
    WriteList(kHeader + kGem + kCoin + kStar);
    // Looked at every half second, with a main tick just before: an app that came on between
    // two looks is due to go six looks later.
    const auto session = [this] {
        // A session is a whole new game, watched for 60 looks of 0.5 s, 30 s in all.
        StartUnlocked(3);
        std::vector<std::string> shown;
        for (int look = 0; look < 60; ++look) {
            game().Advance(0.5);
            HomeController::Get().AutoCount();
            const std::optional<std::string> app = ShownApp();
            // ASSERT needs a function that returns void, so the lambda expects, breaks off and
            // returns a short list; the size check after the first session then stops the test.
            EXPECT_TRUE(app.has_value()) << "look " << look;
            if (!app) break;
            shown.push_back(*app);
        }
        return shown;
    };
    const std::vector<std::string> shown = session();
    ASSERT_EQ(shown.size(), 60u);
    std::vector<std::size_t> changes;
    for (std::size_t look = 1; look < shown.size(); ++look)
        if (shown[look] != shown[look - 1]) changes.push_back(look);
    // At six looks per app, 60 looks hold nine or ten changes, depending on where the first one
    // falls; eight leaves some room.
    ASSERT_GE(changes.size(), 8u) << "a change every 3 s in 30 s";
    // An even gap of 6 also shows that the next app differs from the one before: a repeat would
    // leave no change at that point and a gap of 12.
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_EQ(changes[i] - changes[i - 1], 6u) << "change " << i;
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()),
              (std::set<std::string>{"1", "2", "3"}));
    // Compares the full sequence look by look, so nothing left over from the first game may
    // influence the second.
    EXPECT_EQ(session(), shown) << "the same seed shows the same apps";
}

TEST_F(PromotedApps, ASingleAppStaysOnShow) {
    WriteList(kHeader + kCoin);
    StartUnlocked(2);
    // The first look comes before any tick made here, so the app must be on show from the start.
    // With a turn of 2 s, several turns fall due in these seven seconds, and none may blank the
    // corner.
    for (int look = 0; look < 7; ++look) {
        EXPECT_EQ(ShownApp(), "2") << "look " << look;
        game().Advance(1);
        HomeController::Get().AutoCount();
    }
}

TEST_F(PromotedApps, APressOpensTheLinkWindowOnTheAppsAddressAndOpenHandsItToTheOpener) {
    WriteList(kHeader + kGem + kCoin + kStar);
    StartUnlocked();
    // Which app comes first is drawn by the game, so the test finds the active button and compares
    // everything with that one.
    const AppButton* shown = nullptr;
    for (const AppButton* button : corner().uiList)
        if (button->gameObject().activeInHierarchy()) shown = button;
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(game().PressOperation("AppButton.OpenLinkNotice"));
    EXPECT_TRUE(game().log().Contains("!!!!!!!!!!!!!!!!!!!!!tap"));
    game().Advance(1);
    const Plus::LinkManager& link = Plus::LinkManager::Get();
    EXPECT_TRUE(Popups::Get().IsOpen("LinkManager"));
    EXPECT_EQ(link.Address, shown->_info.aaddres);
    // The last occurrence of the tag must begin exactly its own length before the end, so the
    // address ends with the tag and nothing follows it.
    EXPECT_EQ(link.Address.rfind("&utm_source=rp_tolvanic"),
              link.Address.size() - Plus::AppParseManager::kTrackingTag.size());
    EXPECT_EQ(link.iconimg->sprite, shown->_info.icon);
    EXPECT_TRUE(link.iconimg->enabled());
    EXPECT_TRUE(game().device().openedUrls().empty()) << "the window asks first";

    ASSERT_TRUE(game().PressOperation("LinkManager.OpenLink"));
    // Compares the whole list, so the address must have been handed over exactly once.
    EXPECT_EQ(game().device().openedUrls(), std::vector<std::string>{shown->_info.aaddres});
    EXPECT_TRUE(Popups::Get().IsOpen("LinkManager")) << "the window stays open";
}

TEST_F(PromotedApps, TheLinkWindowOpensNothingButWebAddresses) {
    // With a single app the same button stays on show, so each press below reaches the one whose
    // address is changed.
    WriteList(kHeader + kGem);
    StartUnlocked();
    const struct {
        std::string address;
        bool opened;
    } cases[] = {
        {"https://www.quillmoor.example/a?app=gem&utm_source=rp_tolvanic", true},
        {"http://www.quillmoor.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"--version", false},
        {"", false},
    };
    AppButton& button = *corner().uiList.at(0);
    for (const auto& c : cases) {
        // The opened addresses add up over the one game that serves all rows, so each row is
        // judged by the growth: one more for a web address, none otherwise.
        const std::size_t opened = game().device().openedUrls().size();
        // Written straight into the built button, past the reading of the list, so it is the link
        // window's own check that is tested.
        button._info.aaddres = c.address;
        ASSERT_TRUE(game().PressOperation("AppButton.OpenLinkNotice"));
        // The press itself succeeds for refused addresses too; only the opener is left uncalled.
        ASSERT_TRUE(game().PressOperation("LinkManager.OpenLink"));
        const auto& urls = game().device().openedUrls();
        ASSERT_EQ(urls.size(), opened + (c.opened ? 1 : 0)) << c.address;
        if (c.opened) {
            EXPECT_EQ(urls.back(), c.address);
        }
        // Closes the window and gives it a second, so the next row opens it anew on its own
        // address.
        ASSERT_TRUE(game().PressOperation("LinkManager.UIHide"));
        game().Advance(1);
    }
}

TEST_F(PromotedApps, AnAppWhosePictureIsMissingShowsNoIconHereOrInTheLinkWindow) {
    WriteList(kHeader + "1\tNoPicture\tpictures/promo/none.png\thttps://s.test/?a\t\n");
    StartUnlocked();
    // A missing picture is logged but does not cost the app its button, unlike a refused line;
    // only the image is switched off, and the link still opens.
    ASSERT_EQ(corner().uiList.size(), 1u);
    const AppButton& button = *corner().uiList[0];
    EXPECT_EQ(button.text->text(), "NoPicture");
    EXPECT_FALSE(button.img->enabled());
    EXPECT_TRUE(button.img->sprite.empty());
    EXPECT_EQ(PromotionLines().size(), 1u);
    EXPECT_TRUE(game().log().Contains("\"pictures/promo/none.png\" of \"NoPicture\""));
    ASSERT_TRUE(game().PressOperation("AppButton.OpenLinkNotice"));
    EXPECT_FALSE(Plus::LinkManager::Get().iconimg->enabled());
    ASSERT_TRUE(game().PressOperation("LinkManager.OpenLink"));
    EXPECT_EQ(game().device().openedUrls(),
              std::vector<std::string>{"https://s.test/?a&utm_source=rp_tolvanic"});
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
