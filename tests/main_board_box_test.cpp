// Closed boxes on the board: a bought box waits closed until something opens it; a box found in
// the save opens by itself at start-up; opening shakes it for at most 0.66 s and leaves the axe
// it held on its mat.
#include "board/HomeController.h"
#include "main_board_support.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ui.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr double kLongestShake = 0.66;

using BoardBoxTest = BoardTest;

TEST_F(BoardBoxTest, SavedBoxesOpenByThemselvesIntoTheirAxes) {
    StartGame([](engine::Preferences& store) {
        WriteBoard(store, Board({0, 0, 0, 0}).Boxes({1, 58, 0, 0}).Unlocked(58));
    });
    // Right after the start-up both boxes stand closed, each with the picture of its band.
    const AxeBox* first = Mat(0).GetBox();
    const AxeBox* second = Mat(1).GetBox();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->spriteRenderer->sprite, first->box.at(0));
    EXPECT_EQ(second->spriteRenderer->sprite, second->box.at(4));
    EXPECT_EQ(first->spriteRenderer->sortingOrder, 2);  // drawn over the mat's own background

    ClearSounds();
    game().Advance(kLongestShake + 0.05);
    EXPECT_EQ(LevelOn(0), 1);
    EXPECT_EQ(LevelOn(1), 58);
    EXPECT_EQ(Mat(0).gameObject().childCount(), 1u);
    EXPECT_EQ(Played(Sounds().openBoxFx), 2);
    EXPECT_TRUE(game().log().Contains("Recover-1"));
    game().Quit();
    EXPECT_EQ(store().GetString("axesString"), "1,58,0,0");
    EXPECT_EQ(store().GetString("axeBoxString"), "0,0,0,0");
}

TEST_F(BoardBoxTest, ABoughtBoxWaitsClosedAndOpensAfterARestart) {
    StartOn(Board({0, 0, 0, 0}).Coins("1e9"));
    HomeController::Get().CheckAndSpawnNewAxe(2, true, {0, 0});
    game().Advance(5);
    ASSERT_NE(Mat(0).GetBox(), nullptr);
    EXPECT_EQ(Mat(0).GetBox()->axeIndex, 2);

    Restart();
    game().Advance(kLongestShake + 0.05);
    EXPECT_EQ(Mat(0).GetBox(), nullptr);
    EXPECT_EQ(LevelOn(0), 3);
}

TEST_F(BoardBoxTest, OpeningAllBoxesOpensEveryClosedOne) {
    StartOn(Board({0, 0, 0, 1}));
    for (int i = 0; i < 3; ++i) HomeController::Get().CheckAndSpawnNewAxe(0, true, {0, 0});
    game().Advance(1);
    for (std::size_t mat = 0; mat < 3; ++mat) ASSERT_NE(Mat(mat).GetBox(), nullptr) << mat;

    AxeMatsManager::Get().OpenAllKnifeBoxes();
    game().Advance(kLongestShake + 0.05);
    for (std::size_t mat = 0; mat < 4; ++mat) EXPECT_EQ(LevelOn(mat), 1) << mat;
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
