// The rate prompt: asked once, automatically, after the tenth axe level, counted as asked only
// once its window has really opened; from the settings it leads to the store page; the in-app
// review answers with the window when its request fails. Sharing: the picture of the highest
// axe and the invitation text go to the share service, and a tip says where they went.
#include <optional>
#include <string>

#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "platform/text/Localization.h"
#include "screens/MainUIManager.h"
#include "shell/Popups.h"
#include "shell/RateUsManger.h"
#include "shell/ShareManager.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Plus::RateUsManger;

class RateTest : public BoardTest {
protected:
    void StartAt(int lastUnlock) {
        auto prefs = engine::MakeMemoryPreferences();
        WriteBoard(*prefs, Board({lastUnlock, 1, 0, 0}).Unlocked(lastUnlock));
        StartGameOn(std::move(prefs));  // a game of an earlier case ends first
    }
    bool RateOpen() { return Popups::Get().IsOpen("RateUsManger"); }
    bool OpensWithin(double seconds) {
        return game().AdvanceUntil([this] { return RateOpen(); }, seconds);
    }
    // The buttons shown, in the order store, close, never, in-app.
    std::string ShownButtons() {
        const RateUsManger& rate = RateUsManger::Get();
        std::string shown;
        for (const engine::GameObject* button :
             {rate.NormalBtn, rate.CloseBtn, rate.NeverBtn, rate.AutoBtn})
            shown += button->activeSelf() ? "1" : "0";
        return shown;
    }
    std::optional<int> Stored(const char* key) {
        return store().HasKey(key) ? std::optional<int>(store().GetInt(key)) : std::nullopt;
    }
};

TEST_F(RateTest, AfterTheTenthLevelThePromptOpensOnceWithNeverAndRateNow) {
    StartAt(10);
    ASSERT_TRUE(OpensWithin(10));
    EXPECT_EQ(ShownButtons(), "0011");
    EXPECT_EQ(Stored("AutoShowRate"), 1);
    EXPECT_FALSE(game().Back());  // no close button in this form: back leaves it
    EXPECT_TRUE(RateOpen());
    ASSERT_TRUE(game().PressOperation("RateUsManger.BtnNever"));
    game().Advance(0.5);
    EXPECT_FALSE(RateOpen());

    Restart();
    EXPECT_FALSE(OpensWithin(20));
    EXPECT_EQ(Stored("AutoShowRate"), 1);
}

TEST_F(RateTest, NeverAskedBeforeTheTenthLevel) {
    StartAt(9);
    EXPECT_FALSE(OpensWithin(20));
    EXPECT_EQ(Stored("AutoShowRate"), std::nullopt);
}

// A prompt that never opened uses nothing up: the run ended while another window held the
// screen, or there was no window to open.
TEST_F(RateTest, APromptThatNeverOpenedIsAskedAgainLater) {
    StartAt(10);
    MainUIManager::Get().OpenPlayerInfoUI();  // holds the screen past the first tick
    ASSERT_TRUE(game().AdvanceUntil(
        [] { return RateUsManger::Get().num == 1 || Popups::Get().IsOpen("RateUsManger"); }, 10));
    ASSERT_TRUE(Popups::Get().IsWaiting("RateUsManger"));
    game().Quit();
    EXPECT_EQ(Stored("AutoShowRate"), std::nullopt);
    Restart();
    EXPECT_TRUE(OpensWithin(10));
    EXPECT_EQ(Stored("AutoShowRate"), 1);

    beforeFirstFrame = [] { RateUsManger::Get().UIObj = nullptr; };
    StartAt(10);
    game().Advance(10);
    EXPECT_EQ(Stored("AutoShowRate"), std::nullopt);
}

TEST_F(RateTest, FromTheSettingsItLeadsToTheStorePageAndStays) {
    StartAt(3);
    WaitForFreeBoard();
    RateUsManger::Get().RateUIShow();
    game().Advance(0.5);
    ASSERT_TRUE(RateOpen());
    EXPECT_EQ(ShownButtons(), "1100");
    ASSERT_TRUE(game().PressOperation("RateUsManger.BtnNormal"));
    EXPECT_EQ(game().device().openedUrls(), std::vector<std::string>{RateUsManger::Get().Link});
    EXPECT_EQ(RateUsManger::Get().Link.rfind("https://", 0), 0u);
    EXPECT_EQ(Stored("AutoShowRate"), 1);
    EXPECT_TRUE(RateOpen());
    ASSERT_TRUE(game().Back());
    game().Advance(0.5);
    EXPECT_FALSE(RateOpen());
}

// The review service's answers, in order: the request's, then the launch's (none: no error).
TEST_F(RateTest, TheReviewAnswersDecideWhatIsStoredAndShown) {
    struct Case {
        std::optional<int> request, launch;
        std::optional<int> inAppRate;
        bool windowAfter;
        const char* logLine;
    };
    for (const Case c : {Case{3, std::nullopt, 0, true, "requestFlowOperation:3"},
                         Case{std::nullopt, std::nullopt, 1, false, "open review over !"},
                         Case{std::nullopt, 7, std::nullopt, false, ""}}) {
        SCOPED_TRACE(c.logLine);
        outside.review.requests.clear();
        outside.review.launches.clear();
        StartAt(10);
        ASSERT_TRUE(OpensWithin(10));
        ASSERT_TRUE(game().PressOperation("RateUsManger.BtnAuto"));
        game().Advance(0.5);
        EXPECT_FALSE(RateOpen());
        ASSERT_EQ(outside.review.requests.size(), 1u);
        outside.review.requests[0](c.request);
        game().Advance(0.5);
        if (!c.request) {
            ASSERT_EQ(outside.review.launches.size(), 1u);
            outside.review.launches[0](c.launch);
            game().Advance(0.5);
        } else {
            EXPECT_TRUE(outside.review.launches.empty());
        }
        EXPECT_EQ(Stored("InAppRate"), c.inAppRate);
        EXPECT_EQ(RateOpen(), c.windowAfter);
        if (c.windowAfter) {
            EXPECT_EQ(ShownButtons(), "1110");
        }
        if (*c.logLine) {
            EXPECT_TRUE(game().log().Contains(c.logLine));
        }
    }
}

class ShareTest : public BoardTest {
protected:
    std::string Tip() { return TipsOf().messageTransform->text(); }
    Plus::TipsManager& TipsOf() { return Plus::TipsManager::Get(); }
};

TEST_F(ShareTest, TheTextHoldsTheMessageAndBothStoreLinks) {
    StartOn(Board({1, 0, 0, 0}));
    Plus::ShareManager& share = Plus::ShareManager::Get();
    share.ShareString();
    share.ShareString();
    const std::string expected = engine::Localization::Get().Get("ShareMsg") + "  Google Play  " +
                                 share.Gurl + share.GAppID + "  App Store  " + share.Aurl +
                                 share.AAppID;
    EXPECT_EQ(outside.share.texts, (std::vector<std::string>{expected, expected}));
    EXPECT_NE(share.Gurl.find("id="), std::string::npos);
    EXPECT_FALSE(share.AAppID.empty());
}

// What the tip says after a share, by where the share went.
TEST_F(ShareTest, ATipSaysWhereTheShareWent) {
    struct Case {
        engine::Shared answer;
        const char* tipKey;  // "" for no tip
    };
    for (const Case& c :
         {Case{{engine::Shared::Where::File, "/home/p/Pictures/axe.png"}, "TipSharedPicture"},
          Case{{engine::Shared::Where::Clipboard, ""}, "TipSharedText"},
          Case{{engine::Shared::Where::Nowhere, "no service"}, "TipShareFailed"},
          Case{{engine::Shared::Where::ShareSheet, ""}, ""}}) {
        SCOPED_TRACE(c.tipKey);
        outside.share.answer = c.answer;
        StartGameOn([] {
            auto prefs = engine::MakeMemoryPreferences();
            WriteBoard(*prefs, Board({1, 0, 0, 0}));
            return prefs;
        }());
        WaitForFreeBoard();
        Plus::ShareManager::Get().ShareString();
        game().Advance(0.3);
        const std::string expected =
            *c.tipKey ? engine::FormatPlaceholders(engine::Localization::Get().Get(c.tipKey),
                                                   {c.answer.detail})
                      : "";
        EXPECT_EQ(TipsOf().isShowing, *c.tipKey != 0);
        if (*c.tipKey) {
            EXPECT_EQ(Tip(), expected);
        }
    }
}

TEST_F(ShareTest, TheUnlockWindowSharesThePictureOfTheHighestAxe) {
    StartOn(Board({3, 3, 0, 0}).Unlocked(3));
    ASSERT_TRUE(DragAxe(0, MatPosition(1)));
    ASSERT_TRUE(game().AdvanceUntil([] { return Popups::Get().IsOpen("UnlockNewAxeWindow"); }, 5));
    ASSERT_TRUE(game().AdvanceUntil([this] { return Shown("ShareBtn"); }, 5));
    ASSERT_TRUE(game().PressOperation("ShareManager.ShareImg"));
    const std::string picture = ConfigManager::Get().axeDataList.at(3).ShareImg;
    EXPECT_EQ(outside.share.pictures, std::vector<std::string>{picture});
    EXPECT_EQ(Plus::ShareManager::Get().image, picture);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
