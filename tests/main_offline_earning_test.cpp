// The offline-earnings window on the real scene: what each way out of the offer pays and keeps,
// the refusals, and the offers for time in the background (once per absence, waiting for a free
// screen and adding up meanwhile). The amounts themselves are played in tests/scripts.
#include <memory>
#include <optional>
#include <string>

#include "board/AxeMatsManager.h"
#include "main_board_support.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/OfflineEarning.h"
#include "shell/Popups.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr double kAway = 1000;

class OfflineEarningTest : public MainSceneTest {
protected:
    // A board of one level-1 and one level-2 axe, left `away` seconds before the start.
    void StartAway(double away, int rubies = 0) {
        StartGame([&](engine::Preferences& store) {
            WriteBoard(store, Board({1, 2, 0, 0}).Unlocked(2).Coins("1000"));
            store.SetString("leavingTime", FormatNumber(kStartTime - away));
            store.SetInt("rubies", rubies);
        });
        ASSERT_TRUE(game().AdvanceUntil([] { return Open(); }, 2));
    }
    // The advertising SDK has started and holds a video ready to show.
    std::shared_ptr<engine::test::FakeRewardedAd> VideoReady() {
        outside.adverts.initializations.at(0)();
        game().RunFrames(1);
        auto ad = std::make_shared<engine::test::FakeRewardedAd>();
        outside.adverts.loads.at(0).answer(ad, std::nullopt);
        game().RunFrames(1);
        return ad;
    }
    static bool Open() { return Popups::Get().IsOpen("OfflineEarning"); }
    OfflineEarning& Window() { return OfflineEarning::Get(); }
    double Rate() { return AxeMatsManager::Get().earningPerSec; }
    double StoredCoins() { return *ParseDouble(store().GetString("coins")); }
    std::string Shown() { return Window().valueTxt->text(); }
};

TEST_F(OfflineEarningTest, EachWayOutPaysItsAmountOnceAndKeepsIt) {
    struct Case {
        const char* name;
        const char* button;
        int rubies;
        double times;  // of the offer
        int rubiesLeft;
    };
    const Case cases[] = {
        {"plain claim", "OfflineEarning.BtnClaim", 7, 1, 7},
        {"doubled by rubies", "OfflineEarning.BtnRubiesDouble", 7, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAway(kAway, c.rubies);
        const double offer = Window().value;
        EXPECT_EQ(offer, OfflineEarning::OfferFor(Rate(), kAway, 5));
        const double coins = data().coins;
        ASSERT_TRUE(game().PressOperation(c.button));
        EXPECT_FALSE(Open());
        EXPECT_EQ(data().coins, coins + c.times * offer);
        EXPECT_EQ(StoredCoins(), data().coins);  // kept at once, before any later save
        EXPECT_EQ(store().GetInt("rubies"), c.rubiesLeft);
        // Nothing more comes of the same offer.
        game().Advance(1);
        EXPECT_FALSE(Open());
    }
}

TEST_F(OfflineEarningTest, AWatchedVideoDoublesTheOfferAndOneClosedEarlyLeavesItOpen) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        outside = {};
        StartAway(kAway);
        auto ad = VideoReady();
        Window().SetRawardVideoBtns();
        ASSERT_TRUE(Window().AdBtn->activeInHierarchy());
        const double coins = data().coins, offer = Window().value;
        ASSERT_TRUE(game().PressOperation("OfflineEarning.BtnDoubleClaim"));
        ASSERT_EQ(ad->shows, 1);
        EXPECT_TRUE(Open());  // while the video plays
        if (watched) ad->earnedReward();
        for (auto& handlers : ad->events)
            if (handlers.fullScreenClosed) handlers.fullScreenClosed();
        game().RunFrames(1);
        EXPECT_EQ(Open(), !watched);
        EXPECT_EQ(data().coins, coins + (watched ? 2 * offer : 0));
        EXPECT_EQ(StoredCoins(), data().coins);
        EXPECT_EQ(Window().value, offer);
    }
}

TEST_F(OfflineEarningTest, TooFewRubiesChangeNothing) {
    StartAway(kAway, 4);
    const double coins = data().coins;
    ASSERT_TRUE(game().PressOperation("OfflineEarning.BtnRubiesDouble"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(data().rubies, 4);
    EXPECT_EQ(data().coins, coins);
}

TEST_F(OfflineEarningTest, ADoublingWithNoOfferOpenPaysNothingAndSaysWhy) {
    StartAway(kAway);
    ASSERT_TRUE(game().PressOperation("OfflineEarning.BtnClaim"));
    const double coins = data().coins;
    Window().DoubleCoins();  // a late reward for an offer already taken
    EXPECT_EQ(data().coins, coins);
    EXPECT_TRUE(game().log().Contains("no offer is open")) << "no log line";
}

TEST_F(OfflineEarningTest, QuittingWithTheOfferOpenForfeitsIt) {
    StartAway(kAway);
    const double coins = data().coins, offer = Window().value;
    Restart(0);
    EXPECT_EQ(data().coins, coins);  // what the quit saved
    game().Advance(1);
    EXPECT_FALSE(Open());
    EXPECT_LT(data().coins, coins + offer);
}

TEST_F(OfflineEarningTest, ASaveThatDoesNotSayWhenItWasLeftOffersNothing) {
    StartGame([](engine::Preferences& store) {
        WriteBoard(store, Board({3, 0, 0, 0}).Unlocked(3));
    });
    game().Advance(1);
    EXPECT_FALSE(Open());
}

TEST_F(OfflineEarningTest, EveryAbsenceInTheBackgroundIsOfferedOnceWhenTheScreenIsFree) {
    StartAway(kAway);
    ASSERT_TRUE(game().PressOperation("OfflineEarning.BtnClaim"));

    // A return without a leave before it, and a short absence, offer nothing.
    scene().ApplicationPause(false);
    game().SleepInBackground(59);
    EXPECT_FALSE(Open());

    // Two absences while another window is open wait for it and add up.
    ASSERT_TRUE(game().PressOperation("MainUIManager.OpenPlayerInfoUI"));
    game().SleepInBackground(600);
    game().SleepInBackground(400);
    EXPECT_FALSE(Open());
    ASSERT_TRUE(game().PressOperation("PlayerInfo.UIHide"));
    ASSERT_TRUE(game().AdvanceUntil([] { return Open(); }, 2));
    EXPECT_EQ(Window().value, OfflineEarning::OfferFor(Rate(), 1000, 5));
    EXPECT_EQ(Shown(), FormatNumber(Window().value));

    // The offer on display holds the next one back until it is taken.
    game().SleepInBackground(120);
    EXPECT_EQ(Window().value, OfflineEarning::OfferFor(Rate(), 1000, 5));
    ASSERT_TRUE(game().PressOperation("OfflineEarning.BtnClaim"));
    ASSERT_TRUE(game().AdvanceUntil([] { return Open(); }, 2));
    EXPECT_EQ(Window().value, OfflineEarning::OfferFor(Rate(), 120, 5));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
