// The bonus offer on the main screen: the payout counter behind its button, the offer computed
// from the best axe and the drawn character, the doublings (the video only as the first, rubies at
// a doubling price, five at most) and the collect that pays once, with the coins flying to where
// they go.
#include <string>

#include "main_board_support.h"
#include "main_video_support.h"
#include "platform/engine/Ui.h"
#include "screens/BounsManager.h"
#include "screens/FlyAniManager.h"
#include "screens/MainUIManager.h"
#include "screens/UiBoardPoint.h"
#include "state/GameDataManager.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr int kBest = 5;  // the best axe level of the offers below

class BonusOfferTest : public BoardTest {
protected:
    BounsManager& Bonus() { return BounsManager::Get(); }
    bool ShownNow(const engine::GameObject* object) { return object->activeInHierarchy(); }
    double Earnings(int level) {
        return ConfigManager::Get().axeDataList.at(static_cast<std::size_t>(level - 1)).earnings;
    }
    double SavedCoins() { return ParseDouble(store().GetString("coins")).value_or(-1); }
    int Counter() { return store().GetInt(BounsManager::kAutoShowKey, -1); }

    // An empty board of four mats (no payouts of its own), the best axe `kBest`, `rubies`, and a
    // level target the offer's points do not reach.
    void StartWith(int rubies) {
        StartOn(Board({0, 0, 0, 0}).Unlocked(kBest), [rubies](engine::Preferences& store) {
            store.SetInt("rubies", rubies);
            store.SetInt("levelTargetExp", 1000);
        });
    }
    // The tick that pops the button up, then the tap on it.
    void Open() {
        store().SetInt(BounsManager::kAutoShowKey, BounsManager::kTicksBeforeShow);
        Bonus().BounsAutoShow();
        ASSERT_TRUE(game().PressOperation("MainUIManager.OpenBounsCoinUI"));
        game().Advance(0.5);
    }
    void Press(const std::string& operation) {
        ASSERT_TRUE(game().PressOperation(operation)) << operation;
    }
};

TEST_F(BonusOfferTest, TheThousandthTickShowsNothingAndTheNextShowsTheButtonAndStartsAgain) {
    StartWith(0);
    store().SetInt(BounsManager::kAutoShowKey, 999);
    Bonus().BounsAutoShow();
    EXPECT_EQ(Counter(), 1000);
    EXPECT_FALSE(Shown("BounsBtn"));
    Bonus().BounsAutoShow();
    EXPECT_EQ(Counter(), 0);
    EXPECT_TRUE(Shown("BounsBtn"));
    EXPECT_FALSE(Bonus().isHide);
    const auto& pictures = MainUIManager::Get().BounsImgs;
    ASSERT_LT(static_cast<std::size_t>(Bonus().BounsNum), pictures.size());
    EXPECT_EQ(MainUIManager::Get().BounsBtnImg->sprite,
              pictures[static_cast<std::size_t>(Bonus().BounsNum)]);
}

TEST_F(BonusOfferTest, ADamagedNegativeCounterCountsAgainFromZero) {
    StartWith(0);
    store().SetInt(BounsManager::kAutoShowKey, -2000000000);
    Bonus().BounsAutoShow();
    EXPECT_EQ(Counter(), 1);
}

struct OfferCase {
    int bounsNum;
    double timesEarnings;  // the first offer over the best axe's earnings
};

class BonusOfferAmount : public BonusOfferTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BonusOfferAmount, IsTheBestAxesEarningsTimesTenTimesTheCharactersFactor) {
    StartWith(0);
    Open();
    Press("BounsManager.UIHide");  // the character drawn is the test's
    game().Advance(0.5);
    Bonus().BounsNum = GetParam().bounsNum;
    Bonus().UIShow();
    EXPECT_EQ(Bonus().CoinsValue, Earnings(kBest) * GetParam().timesEarnings);
    EXPECT_EQ(Bonus().CoinsLvText->text(), "Lv " + std::to_string(GetParam().bounsNum));
    EXPECT_EQ(Bonus().RubyCostText->text(), "2");
    EXPECT_FALSE(Shown("BounsBtn"));
}

INSTANTIATE_TEST_SUITE_P(Characters, BonusOfferAmount,
                         ::testing::Values(OfferCase{0, 100}, OfferCase{3, 100}, OfferCase{9, 100},
                                           OfferCase{12, 200}, OfferCase{25, 300}));

TEST_F(BonusOfferTest, WithoutAReadyVideoOnlyTheRubyDoublingIsOffered) {
    StartWith(0);
    Open();
    EXPECT_FALSE(ShownNow(Bonus().BtnAds));
    EXPECT_TRUE(ShownNow(Bonus().BtnCost));
}

TEST_F(BonusOfferTest, AVideoAsTheFirstDoublingLeavesFourRubyDoublingsAtFourToThirtyTwo) {
    StartWith(100);
    const auto video = LoadVideo(game(), outside);
    ASSERT_TRUE(video);
    Open();
    const double first = Bonus().CoinsValue;
    ASSERT_TRUE(ShownNow(Bonus().BtnAds));
    Press("BounsManager.AdsDoubleBtn");
    EXPECT_EQ(Bonus().CoinsValue, first);  // not before the video is watched
    WatchToTheReward(game(), *video);
    EXPECT_EQ(Bonus().CoinsValue, first * 2);
    EXPECT_EQ(data().rubies, 100);
    EXPECT_FALSE(ShownNow(Bonus().BtnAds));
    for (int price : {4, 8, 16, 32}) {
        SCOPED_TRACE(price);
        EXPECT_EQ(Bonus().RubyCostText->text(), std::to_string(price));
        const int rubies = data().rubies;
        Press("BounsManager.RubyDoubleBtn");
        EXPECT_EQ(data().rubies, rubies - price);
    }
    EXPECT_FALSE(ShownNow(Bonus().BtnCost));
    EXPECT_EQ(Bonus().CoinsValue, first * 32);
}

TEST_F(BonusOfferTest, FiveRubyDoublingsCostSixtyTwoAndPayThirtyTwoTimesWithEighteenIcons) {
    StartWith(62);
    Open();
    const double first = Bonus().CoinsValue;
    const double coins = data().coins;
    for (int i = 0; i < 5; ++i) Press("BounsManager.RubyDoubleBtn");
    EXPECT_EQ(data().rubies, 0);
    EXPECT_FALSE(ShownNow(Bonus().BtnCost));
    EXPECT_EQ(data().levelExp, 5);  // a point a doubling
    Press("BounsManager.UIHide");
    EXPECT_EQ(data().coins, coins + first * 32);
    EXPECT_EQ(FlyAniManager::Get().count, 18);
    EXPECT_EQ(data().levelExp, 5 + 6);
}

TEST_F(BonusOfferTest, CollectingWithoutDoublingPaysTheOfferOnceSavesItAndGivesOnePoint) {
    StartWith(0);
    Open();
    const double offer = Bonus().CoinsValue;
    const double coins = data().coins;
    Press("BounsManager.UIHide");
    EXPECT_EQ(SavedCoins(), coins + offer);  // saved at once: a kill cannot take it back
    EXPECT_EQ(FlyAniManager::Get().count, 3);
    EXPECT_EQ(data().levelExp, 1);
    Bonus().UIHide();       // a second tap while the window slides out
    Bonus().DoubleValue();  // a video that ends too late
    game().Advance(1);
    EXPECT_EQ(data().coins, coins + offer);
    EXPECT_FALSE(ShownNow(Bonus().UIObj));
}

TEST_F(BonusOfferTest, QuittingWithTheOfferOpenPaysItOnce) {
    StartWith(10);
    Open();
    Press("BounsManager.RubyDoubleBtn");
    Press("BounsManager.RubyDoubleBtn");
    const double owed = data().coins + Bonus().CoinsValue;
    Restart();
    EXPECT_EQ(data().coins, owed);
    EXPECT_EQ(data().rubies, 10 - 2 - 4);
    EXPECT_FALSE(ShownNow(Bonus().UIObj));
}

TEST_F(BonusOfferTest, TooFewRubiesForTheNextDoublingChangeNothing) {
    StartWith(5);
    Open();
    Press("BounsManager.RubyDoubleBtn");
    const double offer = Bonus().CoinsValue;
    Press("BounsManager.RubyDoubleBtn");  // 4 rubies asked, 3 left
    EXPECT_EQ(data().rubies, 3);
    EXPECT_EQ(Bonus().CoinsValue, offer);
    EXPECT_EQ(Bonus().RubyCostText->text(), "4");
    EXPECT_EQ(Bonus().TimesNum, 1);
}

TEST_F(BonusOfferTest, CoinsFlyToTheOffersCoinsWhileItIsOpenAndToTheHudOnceCollected) {
    StartWith(0);
    Open();
    FlyAniManager& fly = FlyAniManager::Get();
    const auto at = [](const engine::GameObject* marker) {
        const engine::Vec3 point = BoardPointOf(*marker);
        return engine::Vec2{point.x, point.y};
    };
    fly.CreateItem(0, 1);
    EXPECT_EQ(fly.end.x, at(fly.coinBounsUIPos).x);
    EXPECT_EQ(fly.end.y, at(fly.coinBounsUIPos).y);
    Press("BounsManager.UIHide");  // the window is still sliding out
    EXPECT_EQ(fly.end.x, at(fly.coinPos).x);
    EXPECT_EQ(fly.end.y, at(fly.coinPos).y);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
