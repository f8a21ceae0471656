// Dragging axes on the main screen: a tap sends the axe back, a drop on an empty mat moves it, on
// an axe of its own level merges (unlocking the level when it is new), on any other axe swaps,
// on a box goes back, and on the sell button sells it.
#include <string>
#include <vector>

#include "board/HomeController.h"
#include "board/UnlockNewAxeWindow.h"
#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "screens/SellGuard.h"
#include "shell/DataManager.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr double kCycleSeconds = 0.71;
constexpr double kSlideSeconds = 0.1;
constexpr double kMergeSeconds = 0.45;

bool Sent(const engine::test::FakeAnalytics& analytics, const std::string& name) {
    const std::vector<std::string> names = analytics.EventNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

using BoardDragTest = BoardTest;

TEST_F(BoardDragTest, ATapWithoutMovementSendsTheAxeBackAndRestartsItsCycle) {
    StartOn(Board({1, 0, 0, 0}));
    Axe* axe = AxeOn(0);
    ClearSounds();
    ASSERT_TRUE(DragAxe(0, MatPosition(0)));

    EXPECT_EQ(Played(Sounds().unswapFx), 1);
    EXPECT_EQ(AxeOn(0), axe);
    // The lift dropped the running cycle; the new one starts when the slide home ends.
    const double coins = data().coins;
    game().Advance(kSlideSeconds + kCycleSeconds - 0.05);
    EXPECT_EQ(data().coins, coins);
    EXPECT_TRUE(game().AdvanceUntil([&] { return data().coins > coins; }, 0.1));
    EXPECT_EQ(axe->gameObject().localPosition(), (engine::Vec3{0, 0, 0}));
}

// Holds the axe on mat `from` at `at` without letting go.
void Hold(engine::HeadlessGame& game, Axe& axe, engine::Vec3 at) {
    const engine::Camera& camera = *game.scene().mainCamera();
    game.scene().PointerDown(camera.WorldToScreen(axe.gameObject().position()));
    game.RunFrames(1);
    game.scene().PointerMove(camera.WorldToScreen(at));
    game.RunFrames(2);
}

void LetGo(engine::HeadlessGame& game, engine::Vec3 at) {
    game.scene().PointerUp(game.scene().mainCamera()->WorldToScreen(at));
    game.RunFrames(1);
}

TEST_F(BoardDragTest, WhileHeldTheAxeFollowsTheFingerOverItsShadowAndLightsUpItsMatches) {
    StartOn(Board({2, 2, 3, 2}));
    Axe& axe = *AxeOn(0);
    const engine::Vec3 finger{0.3f, -0.2f, 0};
    Hold(game(), axe, finger);

    EXPECT_LT(engine::DistanceXY(axe.gameObject().position(), finger),
              1e-4f);  // through screen pixels
    EXPECT_EQ(axe.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder,
              Axe::kDragOrder);
    EXPECT_TRUE(Shown("HandShadow"));
    for (std::size_t mat : {0u, 1u, 3u}) {
        EXPECT_TRUE(Mat(mat).isMatch) << mat;
        EXPECT_EQ(Mat(mat).matImage->sprite, Mat(mat).matchImage) << mat;
    }
    EXPECT_FALSE(Mat(2).isMatch);

    LetGo(game(), finger);
    EXPECT_FALSE(Shown("HandShadow"));
    for (std::size_t mat = 0; mat < 4; ++mat) EXPECT_FALSE(Mat(mat).isMatch) << mat;
    EXPECT_EQ(axe.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder,
              Mat(0).matID + 20);
}

// A window that opens while an axe is held must not leave it stranded off its mat and idle.
TEST_F(BoardDragTest, AWindowOpeningUnderTheFingerSendsTheHeldAxeHome) {
    StartOn(Board({1, 0, 0, 0}).Unlocked(3));
    Axe& axe = *AxeOn(0);
    Hold(game(), axe, MatPosition(3));
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(1);
    LetGo(game(), MatPosition(3));

    game().Advance(0.2);
    EXPECT_EQ(AxeOn(0), &axe);
    EXPECT_TRUE(Mat(3).IsEmpty());
    EXPECT_EQ(axe.gameObject().position(), MatPosition(0));
    const double coins = data().coins;
    EXPECT_TRUE(game().AdvanceUntil([&] { return data().coins > coins; }, kCycleSeconds + 0.05));
}

TEST_F(BoardDragTest, ADropOnAnEmptyMatMovesTheAxeAndSavesTheBoard) {
    StartOn(Board({2, 0, 0, 0}));
    ClearSounds();
    ASSERT_TRUE(DragAxe(0, 3));

    EXPECT_EQ(Played(Sounds().moveFx), 1);
    EXPECT_TRUE(Mat(0).IsEmpty());
    EXPECT_EQ(LevelOn(3), 2);
    EXPECT_EQ(store().GetString("axesString"), "0,0,0,2");
}

struct MergeCase {
    int lastUnlockBefore;
    bool opensUnlockWindow;
};

class BoardMergeTest : public BoardTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(BoardMergeTest, TwoLevelThreeAxesMergeIntoLevelFour) {
    const MergeCase merge = GetParam();
    StartOn(Board({3, 3, 0, 0}).Unlocked(merge.lastUnlockBefore));
    Plus::DataManager::Get().isReady = true;
    ClearSounds();
    ASSERT_TRUE(DragAxe(0, 1));

    EXPECT_EQ(data().lastUnlock, 4);
    const UnlockNewAxeWindow& window = UnlockNewAxeWindow::Get();
    EXPECT_EQ(window.UIObj->activeSelf(), merge.opensUnlockWindow);
    EXPECT_EQ(Sent(outside.analytics, "Merge2"), merge.opensUnlockWindow);
    EXPECT_FALSE(Sent(outside.analytics, "MergeMax"));
    EXPECT_EQ(Played(Sounds().mergeFx), merge.opensUnlockWindow ? 0 : 1);
    if (merge.opensUnlockWindow) {
        // Two level-3 pictures fly into the level-4 picture.
        const auto& table = ConfigManager::Get().axeDataList;
        EXPECT_EQ(window.left->sprite, table[2].AxeImg);
        EXPECT_EQ(window.right->sprite, table[2].AxeImg);
        EXPECT_EQ(window.center->sprite, table[3].AxeImg);
    }
    EXPECT_EQ(data().levelExp, 3);  // 1.5^3 truncated
    // Saved at the drop, the board already holds the merge's result.
    EXPECT_EQ(store().GetString("axesString"), "0,4,0,0");

    game().Advance(kMergeSeconds + 0.05);
    EXPECT_TRUE(Mat(0).IsEmpty());
    EXPECT_EQ(LevelOn(1), 4);
    EXPECT_EQ(Mat(1).gameObject().childCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(NewOrKnownLevel, BoardMergeTest,
                         ::testing::Values(MergeCase{3, true}, MergeCase{4, false}));

struct SwapCase {
    int draggedLevel;  // 0: the table's top level
    int targetLevel;
};

class BoardSwapTest : public BoardTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(BoardSwapTest, AxesThatCannotMergeChangePlaces) {
    StartOn(Board({1, 0, 0, 0}));
    const SwapCase swap = GetParam();
    const int dragged = swap.draggedLevel ? swap.draggedLevel : LevelCount();
    const int target = swap.targetLevel ? swap.targetLevel : LevelCount();
    RestartOn(Board({dragged, target, 0, 0}).Unlocked(std::max(dragged, target)));
    Axe* a = AxeOn(0);
    Axe* b = AxeOn(1);
    ClearSounds();
    ASSERT_TRUE(DragAxe(0, 1));

    EXPECT_EQ(Played(Sounds().openBoxFx), 1);
    EXPECT_EQ(AxeOn(1), a);
    EXPECT_EQ(AxeOn(0), b);
    game().Advance(kSlideSeconds + 0.05);
    EXPECT_EQ(b->gameObject().position(), MatPosition(0));
    EXPECT_EQ(store().GetString("axesString"), ListText({target, dragged, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(LevelsOrTop, BoardSwapTest,
                         ::testing::Values(SwapCase{0, 0}, SwapCase{2, 5}));

TEST_F(BoardDragTest, ADropOnAClosedBoxSendsTheAxeBack) {
    StartOn(Board({1, 0, 0, 0}));
    // A box as the shop places it: closed until the shop window closes.
    HomeController::Get().CheckAndSpawnNewAxe(0, true, {0, 0});
    ASSERT_NE(Mat(1).GetBox(), nullptr);
    ClearSounds();
    ASSERT_TRUE(DragAxe(0, 1));

    EXPECT_EQ(Played(Sounds().unswapFx), 1);
    EXPECT_NE(Mat(1).GetBox(), nullptr);
    game().Advance(kSlideSeconds + 0.05);
    EXPECT_EQ(AxeOn(0)->gameObject().position(), MatPosition(0));
}

// Selling by a slip: held over the sell button an axe shows what its sale pays; the board's single
// best axe is sold only by a tap on the question its drop asks, any other at once.
TEST_F(BoardDragTest, TheBoardsSingleBestAxeSellsOnlyOnASecondTap) {
    StartOn(Board({3, 1, 1, 0, 0}).Unlocked(3));
    SellGuard& guard = SellGuard::Get();
    const engine::Vec3 over = MainUIManager::Get().DeleteBtnPos->position();
    const double best = SellRefund(data().coinsPriceList[2]);
    const double coins = data().coins;

    Hold(game(), *AxeOn(0), over);
    EXPECT_TRUE(guard.priceBubble->activeInHierarchy());
    EXPECT_EQ(guard.priceTxt->text(), SellGuard::PriceText(best));
    LetGo(game(), over);
    game().Advance(0.2);
    EXPECT_EQ(data().coins, coins) << "the best axe is not sold by the drop";
    ASSERT_NE(AxeOn(0), nullptr);
    EXPECT_EQ(AxeOn(0)->level, 3);
    EXPECT_FALSE(guard.priceBubble->activeInHierarchy());
    ASSERT_TRUE(guard.sellConfirmBtn->activeInHierarchy());
    EXPECT_EQ(guard.confirmPriceTxt->text(), SellGuard::PriceText(best));
    ASSERT_TRUE(game().PressOperation("SellGuard.BtnSellConfirm"));
    EXPECT_EQ(data().coins, coins + best);
    EXPECT_TRUE(Mat(0).IsEmpty());
    EXPECT_FALSE(guard.sellConfirmBtn->activeInHierarchy());
    EXPECT_EQ(store().GetString("axesString"), "0,1,1,0,0");

    // Two axes of the best level left: either sells at once.
    const double plain = SellRefund(data().coinsPriceList[0]);
    Hold(game(), *AxeOn(1), over);
    LetGo(game(), over);
    EXPECT_TRUE(Mat(1).IsEmpty());
    EXPECT_EQ(data().coins, coins + best + plain);
    EXPECT_FALSE(guard.sellConfirmBtn->activeInHierarchy());
}

// An unanswered question goes: after a few seconds, or when an axe is picked up; a tap after
// that sells nothing.
TEST_F(BoardDragTest, TheQuestionAboutTheBestAxeGoesWhenLeftOrWhenAnotherAxeIsPickedUp) {
    StartOn(Board({3, 1, 0, 0, 0}).Unlocked(3));
    SellGuard& guard = SellGuard::Get();
    const engine::Vec3 over = MainUIManager::Get().DeleteBtnPos->position();
    Hold(game(), *AxeOn(0), over);
    LetGo(game(), over);
    ASSERT_TRUE(guard.sellConfirmBtn->activeInHierarchy());
    game().Advance(SellGuard::kAskSeconds + 0.1);
    EXPECT_FALSE(guard.sellConfirmBtn->activeInHierarchy());

    Hold(game(), *AxeOn(0), over);
    LetGo(game(), over);
    ASSERT_TRUE(guard.sellConfirmBtn->activeInHierarchy());
    Hold(game(), *AxeOn(1), MatPosition(3));
    EXPECT_FALSE(guard.sellConfirmBtn->activeInHierarchy());
    LetGo(game(), MatPosition(3));
    guard.BtnSellConfirm();
    EXPECT_EQ(AxeOn(0)->level, 3) << "a tap on a question withdrawn sells nothing";
}

TEST_F(BoardDragTest, SellingALevelOneAxePricedAt160Adds80Coins) {
    // The sell button comes with the fifth mat; a second level-1 axe makes the sale a plain one.
    StartOn(Board({1, 1, 0, 0, 0}),
            [](engine::Preferences& store) { store.SetString("coinsPriceString", "160"); });
    const engine::GameObject* marker = MainUIManager::Get().DeleteBtnPos;
    ASSERT_TRUE(marker->activeInHierarchy());
    const double coins = data().coins;
    ClearSounds();
    Hold(game(), *AxeOn(0), marker->position() + engine::Vec3{0.45f, 0, 0});
    EXPECT_TRUE(MainUIManager::Get().deleteTipImg->activeSelf());  // over the sell button
    LetGo(game(), marker->position() + engine::Vec3{0.45f, 0, 0});

    EXPECT_EQ(data().coins, coins + 80);
    EXPECT_EQ(Played(Sounds().coinGetFx), 2);  // the sale, and the burst of five coin icons
    EXPECT_TRUE(Mat(0).IsEmpty());
    EXPECT_FALSE(MainUIManager::Get().deleteTipImg->activeSelf());
    EXPECT_EQ(store().GetString("axesString"), "0,1,0,0,0");
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
