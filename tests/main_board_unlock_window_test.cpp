// The unlock window that celebrates a merge into a level never reached: its show runs on a fixed
// timeline, its buttons come last, the top level earns a badge and an extra analytics event,
// and while it is open the board takes no drags.
#include <string>
#include <vector>

#include "board/UnlockNewAxeWindow.h"
#include "main_board_support.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "shell/DataManager.h"
#include "shell/TextKeys.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

class UnlockWindowTest : public BoardTest {
protected:
    // Merges the axes on mats 0 and 1 (both of `level`) as the first of that result.
    void MergeIntoNewLevel(int level, std::vector<int> rest = {0, 0}) {
        std::vector<int> axes{level, level};
        axes.insert(axes.end(), rest.begin(), rest.end());
        StartOn(Board(axes).Unlocked(level));
        Plus::DataManager::Get().isReady = true;
        ClearSounds();
        ASSERT_TRUE(DragAxe(0, 1));
        ASSERT_TRUE(Window().UIObj->activeSelf());
    }
    UnlockNewAxeWindow& Window() { return UnlockNewAxeWindow::Get(); }
    bool ShownNow(const engine::GameObject* object) { return object->activeSelf(); }
};

TEST_F(UnlockWindowTest, TheShowRunsOnItsTimelineAndTheButtonsComeAtNineTenths) {
    MergeIntoNewLevel(3);
    UnlockNewAxeWindow& window = Window();
    EXPECT_EQ(outside.analytics.EventNames(), (std::vector<std::string>{"Merge2"}));
    EXPECT_FALSE(ShownNow(window.titleObj));
    EXPECT_FALSE(ShownNow(&window.center->gameObject()));

    game().Advance(0.25);
    EXPECT_EQ(Played(Sounds().unlockFx), 0);
    game().Advance(0.1);  // 0.35 s: the stand has begun to grow, with the unlock sound
    EXPECT_EQ(Played(Sounds().unlockFx), 1);
    EXPECT_FALSE(ShownNow(window.titleObj));
    game().Advance(0.2);  // 0.55 s: the copies have met, the title and the new axe grow
    EXPECT_FALSE(ShownNow(&window.left->gameObject()));
    EXPECT_FALSE(ShownNow(window.mergeLightObj));
    EXPECT_TRUE(ShownNow(window.titleObj));
    EXPECT_TRUE(ShownNow(&window.center->gameObject()));
    game().Advance(0.28);  // 0.83 s
    EXPECT_TRUE(ShownNow(window.subTitleObj));
    EXPECT_FALSE(ShownNow(window.closeBtn));
    EXPECT_FALSE(ShownNow(window.shareBtn));
    game().Advance(0.1);  // 0.93 s
    EXPECT_TRUE(ShownNow(window.closeBtn));
    EXPECT_TRUE(ShownNow(window.shareBtn));
    EXPECT_FALSE(ShownNow(window.bestObj));
    EXPECT_EQ(window.center->gameObject().localScale().x, 1);
}

// With the subtitle come the new axe's name and what one such axe earns, in short numbers.
TEST_F(UnlockWindowTest, TheWindowNamesTheNewAxeAndItsEarning) {
    for (int level : {3, 21}) {
        SCOPED_TRACE("merging two of level " + std::to_string(level));
        MergeIntoNewLevel(level);
        const auto& table = ConfigManager::Get().axeDataList;
        UnlockNewAxeWindow& window = Window();
        EXPECT_FALSE(ShownNow(window.axeInfoObj));
        game().Advance(0.83);
        ASSERT_TRUE(ShownNow(window.axeInfoObj));
        EXPECT_EQ(window.axeNameTxt->text(),
                  Plus::LocalizedFormat("TxtNumLevel", {std::to_string(level + 1)}));
        const int earnings = table.at(static_cast<std::size_t>(level)).earnings;
        EXPECT_EQ(window.axeEarningTxt->text(), ShortNumberText(std::to_string(earnings)));
        EXPECT_EQ(Object("UnlockEarningCaption").GetComponent<engine::Text>()->text(),
                  Plus::LocalizedString("TxtEarning"));
    }
}

TEST_F(UnlockWindowTest, TheBoardWaitsWhileTheWindowIsOpenAndClosingHidesIt) {
    MergeIntoNewLevel(3, {2, 0});
    game().Advance(1);
    Axe* other = AxeOn(2);
    DragAxe(2, 3);  // the window's backdrop may catch the touch before the board sees it
    game().Advance(0.2);
    EXPECT_EQ(AxeOn(2), other) << "the board took a drag under the window";
    EXPECT_EQ(other->gameObject().position(), MatPosition(2));

    ClearSounds();
    ASSERT_TRUE(game().Press("CloseBtn"));
    EXPECT_FALSE(Window().UIObj->activeSelf());
    EXPECT_EQ(Played(Sounds().btnFX), 1);
    ASSERT_TRUE(DragAxe(2, 3));
    EXPECT_EQ(LevelOn(3), 2);
}

TEST_F(UnlockWindowTest, TheTopLevelShowsTheBadgeAndReportsTheMaximum) {
    StartOn(Board({0, 0, 0, 0}));
    const int top = LevelCount();
    RestartOn(Board({top - 1, top - 1, 0, 0}).Unlocked(top - 1));
    Plus::DataManager::Get().isReady = true;
    ASSERT_TRUE(DragAxe(0, 1));
    game().Advance(1);

    EXPECT_EQ(outside.analytics.EventNames(),
              (std::vector<std::string>{"Merge" + std::to_string(top - 2), "MergeMax"}));
    EXPECT_TRUE(ShownNow(Window().bestObj));
    EXPECT_EQ(data().lastUnlock, top);
}

class ShopPulseTest : public UnlockWindowTest, public ::testing::WithParamInterface<int> {};

// Past level 3 every new level also points the player to the shop.
TEST_P(ShopPulseTest, NewLevelsAboveThreeStartTheShopButtonPulse) {
    const int mergedLevel = GetParam();
    MergeIntoNewLevel(mergedLevel);
    const bool pulses = engine::tween::CountOf(*MainUIManager::Get().ShopBtnImage) > 0;
    EXPECT_EQ(pulses, mergedLevel + 1 > 3);
}

INSTANTIATE_TEST_SUITE_P(ToLevelThreeOrFour, ShopPulseTest, ::testing::Values(2, 3));

struct ExtraBoxOffer {
    int mergedLevel;
    bool offered;
};

class ExtraBoxOfferTest : public UnlockWindowTest,
                          public ::testing::WithParamInterface<ExtraBoxOffer> {};

// The chest comes with the ninth level, the moment it is reached.
TEST_P(ExtraBoxOfferTest, ANewLevelAboveEightOffersTheExtraBox) {
    const ExtraBoxOffer offer = GetParam();
    StartOn(Board({offer.mergedLevel, offer.mergedLevel, 0, 0}).Unlocked(offer.mergedLevel));
    engine::GameObject& button = *MainUIManager::Get().ExtraBoxBtn;
    button.SetActive(false);  // as the HUD had it before
    ASSERT_TRUE(DragAxe(0, 1));
    EXPECT_EQ(button.activeSelf(), offer.offered);
}

INSTANTIATE_TEST_SUITE_P(Levels, ExtraBoxOfferTest,
                         ::testing::Values(ExtraBoxOffer{7, false}, ExtraBoxOffer{8, true},
                                           ExtraBoxOffer{10, true}));

}  // namespace
}  // namespace Quillmoor::Zarvok::test
