// The HUD: its labels after start-up, the buttons the board's size and the best axe call for, the
// sell marker over the sell button, the layout by aspect ratio, and the Buy button's refusals.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "screens/MainUIManager.h"
#include "screens/UIManager.h"
#include "screens/UiBoardPoint.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "shell/TextKeys.h"
#include "shell/TipsManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

std::string EmptyBoard(int mats) {
    std::string board = "0";
    for (int i = 1; i < mats; ++i) board += ",0";
    return board;
}

class Hud : public MainSceneTest {
protected:
    std::string TextOf(const std::string& name) {
        return Object(name).GetComponent<engine::Text>()->text();
    }
    float AnchoredY(const std::string& name) {
        return Object(name).GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }
    std::string ShownTip() {
        return Shown("TipsUI") ? Plus::TipsManager::Get().messageTransform->text() : "";
    }
};

TEST_F(Hud, AFirstStartShowsTheStartingBalanceAndThePriceOfTheFirstAxe) {
    StartGame();
    EXPECT_EQ(TextOf("CoinsTxt"), "5.0K");  // amounts of 1000 and more show short
    EXPECT_EQ(TextOf("rubiesTxt"), "0");
    EXPECT_EQ(TextOf("LevelTxt"), "1");
    EXPECT_EQ(TextOf("earningPerSecTxt"), "0/s");
    EXPECT_EQ(TextOf("axeCostTxt"), FormatF0(data().coinsPriceList.at(0)));
}

// Whole coins as the HUD writes them: rounded half away from zero, every digit of a huge balance.
TEST(HudNumbers, WholeCoinTextsRoundAndKeepEveryDigit) {
    const std::vector<std::pair<double, std::string>> cases{{0, "0"},
                                                            {0.5, "1"},
                                                            {2.5, "3"},
                                                            {-3.7, "-4"},
                                                            {12345678.49, "12345678"},
                                                            {1e15, "1000000000000000"},
                                                            {1e22, "10000000000000000000000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatF0(value), text) << value;
    // The double nearest 1e60, digit for digit.
    EXPECT_EQ(FormatF0(1e60), "999999999999999949387135297074018866963645011013410073083904");
}

struct ButtonStage {
    int mats;
    int lastUnlock;
    bool buy, shop, sell, speed, extraBox;
};

class HudButtons : public Hud, public ::testing::WithParamInterface<ButtonStage> {};

TEST_P(HudButtons, FollowTheBoardAndTheBestAxe) {
    const ButtonStage stage = GetParam();
    StartGame([&](engine::Preferences& prefs) {
        prefs.SetInt("matCount", stage.mats);
        prefs.SetString("axesString", EmptyBoard(stage.mats));
        prefs.SetString("axeBoxString", EmptyBoard(stage.mats));
        prefs.SetInt("lastUnlock", stage.lastUnlock);
    });
    game().Advance(0.2);
    EXPECT_EQ(Shown("BuyBtn"), stage.buy);
    EXPECT_EQ(Shown("ShopBtn"), stage.shop);
    EXPECT_EQ(Shown("DeleteBtn"), stage.sell);
    EXPECT_EQ(Shown("DeleteBtnPos"), stage.sell);
    EXPECT_EQ(Shown("SpeedBtn"), stage.speed);
    EXPECT_EQ(Shown("ExtraBoxBtn"), stage.extraBox);
    EXPECT_FALSE(Shown("BounsBtn"));
    if (stage.sell) {  // the board twin of the sell button sits over it
        const engine::Vec3 marker = Object("DeleteBtnPos").position();
        const engine::Vec3 button = BoardPointOf(Object("DeleteBtn"));
        EXPECT_NEAR(marker.x, button.x, 1e-4);
        EXPECT_NEAR(marker.y, button.y, 1e-4);
        EXPECT_EQ(marker.z, 0);
        // It sells the axe dropped on it (for half its price), and says so.
        EXPECT_EQ(Object("DeleteBtnCaption").GetComponent<engine::Text>()->text(), "Sell");
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, HudButtons,
                         ::testing::Values(ButtonStage{4, 1, true, false, false, false, false},
                                           ButtonStage{5, 3, false, true, true, false, false},
                                           ButtonStage{6, 8, false, true, true, true, false},
                                           ButtonStage{6, 9, false, true, true, true, true},
                                           ButtonStage{4, 10, true, false, false, false, true}));

struct AspectCase {
    int height;  // on a 720 wide screen
    float balanceY, leftY, bottomY;
};

class HudLayout : public Hud, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(HudLayout, FollowsTheLastRowTheAspectRatioReaches) {
    engine::HeadlessOptions options = MainSceneOptions();
    options.screen = {720, GetParam().height};
    StartGame({}, options);
    EXPECT_EQ(AnchoredY("BalanceUI"), GetParam().balanceY);
    EXPECT_EQ(AnchoredY("LeftBtns"), GetParam().leftY);
    EXPECT_EQ(AnchoredY("BottomBtns"), GetParam().bottomY);
}

// 1.45 keeps the scene's own places; 1.8 is exactly a row's threshold; 2.05 uses the 2.0 row.
INSTANTIATE_TEST_SUITE_P(Ratios, HudLayout,
                         ::testing::Values(AspectCase{1044, -110, -90, -340},
                                           AspectCase{1296, -150, -110, -390},
                                           AspectCase{1476, -150, -110, -440}));

// Taps as a finger makes them: press at the button's middle, then release at `release`.
class HudTaps : public Hud {
protected:
    void Touch(engine::Vec2 press, const std::vector<engine::Vec2>& path, engine::Vec2 release) {
        scene().PointerDown(press);
        game().RunFrames(1);
        for (engine::Vec2 at : path) {
            scene().PointerMove(at);
            game().RunFrames(1);
        }
        scene().PointerUp(release);
        game().RunFrames(1);
    }
    engine::Vec2 Middle(const std::string& name) {
        return engine::UiScreenRect(Object(name)).center();
    }
    // Ten empty mats and level 12 reached: every window button of the HUD is on the screen.
    void StartWithEveryButton() {
        StartGame([](engine::Preferences& prefs) {
            prefs.SetInt("matCount", 10);
            prefs.SetString("axesString", EmptyBoard(10));
            prefs.SetString("axeBoxString", EmptyBoard(10));
            prefs.SetInt("lastUnlock", 12);
            prefs.SetInt("guide", 5);
            TakeTodaysDailyReward(prefs);
        });
        game().Advance(3);
    }
};

TEST_F(HudTaps, APressThatSlidesOffTheBuyButtonBuysNothingAndOneReleasedOnItBuys) {
    StartGame();
    game().Advance(0.5);
    const engine::Vec2 buy = Middle("BuyBtn");
    const engine::Vec2 board = scene().mainCamera()->WorldToScreen({0, 0, 0});
    Touch(buy, {{buy.x, buy.y - 40}, board}, board);
    EXPECT_EQ(data().coins, 5000);
    EXPECT_FALSE(Object("BuyBtn").GetComponent<engine::Button>()->held());
    Touch(buy, {}, buy);
    EXPECT_LT(data().coins, 5000);
}

// A press on a window button that slides away and is let go elsewhere (over the board, or over
// another button) opens no window, shows no tip and leaves no button held.
TEST_F(HudTaps, APressThatSlidesOffAWindowButtonOpensNothing) {
    StartWithEveryButton();
    struct Slide {
        const char* pressed;
        const char* releasedOver;  // a button, or nullptr for the middle of the board
    };
    const Slide slides[] = {
        {"ShopBtn", nullptr},    {"PlayerInfoBtn", nullptr}, {"SettingBtn", "PlayerInfoBtn"},
        {"MissionBtn", nullptr}, {"SpeedBtn", "ShopBtn"},    {"ExtraBoxBtn", "MissionBtn"}};
    const engine::Vec2 board = scene().mainCamera()->WorldToScreen({0, 0, 0});
    for (const Slide& slide : slides) {
        SCOPED_TRACE(slide.pressed);
        ASSERT_TRUE(Shown(slide.pressed));
        const engine::Vec2 press = Middle(slide.pressed);
        const engine::Vec2 release = slide.releasedOver ? Middle(slide.releasedOver) : board;
        const engine::Vec2 halfway{(press.x + release.x) / 2, (press.y + release.y) / 2};
        Touch(press, {halfway, release}, release);
        EXPECT_FALSE(UIManager::Get().blockTap());
        EXPECT_EQ(ShownTip(), "");
        EXPECT_FALSE(Object(slide.pressed).GetComponent<engine::Button>()->held());
        // The same button still answers a tap that stays on it.
        Touch(press, {}, press);
        EXPECT_TRUE(UIManager::Get().blockTap() || !ShownTip().empty());
        Popups::Get().Back();
        game().Advance(3.5);  // the window has gone, the tip has faded
    }
}

// Every window button of the HUD answers a tap: its window opens, or a window that is not in the
// game yet says so in a tip.
TEST_F(HudTaps, EveryWindowButtonOpensItsWindowOrSaysItIsComingSoon) {
    StartWithEveryButton();
    const char* buttons[] = {"MissionBtn", "ExtraBoxBtn", "PlayerInfoBtn",
                             "SettingBtn", "SpeedBtn",    "ShopBtn"};
    int opened = 0, comingSoon = 0;
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Shown(name));
        ASSERT_FALSE(UIManager::Get().blockTap());
        Touch(Middle(name), {}, Middle(name));
        const bool windowOpen = UIManager::Get().blockTap();
        const std::string tip = ShownTip();
        EXPECT_NE(windowOpen, tip == Plus::LocalizedString("TipComingSoon"));
        EXPECT_EQ(tip.empty(), windowOpen);
        (windowOpen ? opened : comingSoon)++;
        Popups::Get().Back();
        game().Advance(3.5);  // the window has gone, the tip has faded
    }
    EXPECT_GE(opened, 2);  // player info and shop at least
    EXPECT_EQ(Plus::LocalizedString("TipComingSoon"), "Coming soon");
}

TEST_F(Hud, BuyingOnAFullBoardPlaysTheSpendSoundAndShowsOnlyTheSpaceTip) {
    StartGame([](engine::Preferences& prefs) { prefs.SetString("axesString", "1,2,1,2"); });
    game().Advance(0.3);  // before the axes' first payout
    game().audio().Clear();
    ASSERT_TRUE(game().Press("BuyBtn"));
    // No sell button on four mats: merging is what the player can do.
    EXPECT_EQ(ShownTip(), Plus::LocalizedString("TipNeedMoreSpaceMerge"));
    EXPECT_EQ(data().coins, 5000);
    EXPECT_EQ(data().guide, 0);  // the tutorial does not move on
    ASSERT_EQ(game().audio().events().size(), 1u);
    EXPECT_EQ(game().audio().events()[0].clip, SoundManager::Get().coinSpendFx);
}

TEST_F(Hud, BuyingWithTooFewCoinsShowsTheCoinsTipAndStillMovesTheTutorialOn) {
    StartGame([](engine::Preferences& prefs) { prefs.SetString("coins", "10"); });
    game().Advance(0.5);
    ASSERT_TRUE(game().Press("BuyBtn"));
    EXPECT_EQ(ShownTip(), Plus::LocalizedString("TipsNeedMoreCoins"));
    EXPECT_EQ(data().coins, 10);
    EXPECT_EQ(data().guide, 1);
}

TEST_F(Hud, ABoughtAxeUpdatesTheCoinsThePriceAndTheEarningSpeed) {
    StartGame();
    game().Advance(0.5);
    const double price = data().coinsPriceList.at(0);
    ASSERT_TRUE(game().Press("BuyBtn"));
    EXPECT_EQ(TextOf("CoinsTxt"), ShortNumberText(FormatF0(5000 - price)));
    EXPECT_EQ(TextOf("axeCostTxt"), FormatF0(data().coinsPriceList.at(0)));
    EXPECT_NE(TextOf("axeCostTxt"), FormatF0(price));
    EXPECT_NE(TextOf("earningPerSecTxt"), "0/s");
}

// The speed button's countdown shows minutes and seconds only, and keeps the seconds left for the
// save; a boost that has ended reads 00:00.
TEST_F(Hud, TheBoostCountdownDropsTheHoursAndStoresWhatIsLeft) {
    StartGame();
    MainUIManager& hud = MainUIManager::Get();
    data().speedUpTime = data().GetCurrentTime() + 3600 + 5 * 60 + 3.4;
    hud.UpdateSpeedBtnTime();
    EXPECT_EQ(TextOf("SpeedBtnTimeText"), "05:03");
    EXPECT_NEAR(data().speedUpSec, 3903.4, 0.01);
    data().speedUpTime = data().GetCurrentTime() - 10;
    hud.UpdateSpeedBtnTime();
    EXPECT_EQ(TextOf("SpeedBtnTimeText"), "00:00");
    EXPECT_EQ(data().speedUpSec, 0);
}

TEST_F(Hud, TheShopPulseRepeatsItsFourStepsUntilItIsEnded) {
    StartGame();
    MainUIManager& hud = MainUIManager::Get();
    engine::GameObject& picture = Object("ShopBtnImage");
    auto scaleX = [&] { return picture.localScale().x; };
    hud.ShopImgAniStart();
    hud.ShopImgAniStart();  // a second start restarts the pulse rather than adding a chain
    const float expected[] = {1.2f, 0.8f, 1.2f};
    for (float scale : expected) {
        game().Advance(0.15);
        EXPECT_NEAR(scaleX(), scale, 1e-4);
    }
    game().Advance(0.25);  // a rest of 0.1 s, then back to 1
    EXPECT_NEAR(scaleX(), 1, 1e-4);
    game().Advance(0.15);
    EXPECT_NEAR(scaleX(), 1.2f, 1e-4);  // and round again
    hud.ShopImgAniEnd();
    EXPECT_EQ(picture.localScale(), (engine::Vec3{1, 1, 1}));
    game().Advance(0.3);
    EXPECT_EQ(picture.localScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
