// Where the board camera looks to keep the mats clear of the HUD: the table's size when some
// height has room, as near the middle as the room allows; a wider view only when none has.
#include <gtest/gtest.h>

#include "board/BoardFit.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr engine::Vec2 kScreen{720, 1280};

TEST(BoardFitTest, NothingInTheWayKeepsTheTableSizeAtTheMiddle) {
    const BoardFit::CameraFit fit = BoardFit::Fit(BoardFit::HalfExtent(4), kScreen, {}, 4.2f);
    EXPECT_FLOAT_EQ(fit.size, 4.2f);
    EXPECT_FLOAT_EQ(fit.centreY, 0);
}

TEST(BoardFitTest, ARowBelowTheBoardMovesItUpJustEnough) {
    // Four mats at 4.2: 152.4 pixels a unit, the block 1.65 units each way of its centre.
    const BoardFit::CameraFit fit =
        BoardFit::Fit(BoardFit::HalfExtent(4), kScreen, {{0, 850, 720, 430}}, 4.2f);
    EXPECT_FLOAT_EQ(fit.size, 4.2f);
    const float pixelsPerUnit = 1280 / (2 * 4.2f);
    const float boardBottom = 640 + fit.centreY * pixelsPerUnit + 1.65f * pixelsPerUnit;
    EXPECT_LE(boardBottom, 850);
    EXPECT_GT(boardBottom, 840) << "moved no further than the row asks";
}

TEST(BoardFitTest, AGapLowerThanTheBoardWidensTheViewUntilItFits) {
    const std::vector<engine::Rect> hud{{0, 0, 720, 440}, {0, 840, 720, 440}};
    const BoardFit::CameraFit fit = BoardFit::Fit(BoardFit::HalfExtent(4), kScreen, hud, 4.2f);
    // The block of 3.3 units and the margins in 400 pixels: at least 5.39 units of half height.
    EXPECT_GE(fit.size, 5.38f);
    EXPECT_LT(fit.size, 5.39f * 1.03f);
    EXPECT_NEAR(fit.centreY, 0, 0.05f);
}

TEST(BoardFitTest, NoRoomAnywhereFallsBackToTheTable) {
    const BoardFit::CameraFit fit =
        BoardFit::Fit(BoardFit::HalfExtent(10), kScreen, {{0, 0, 720, 1280}}, 6);
    EXPECT_FLOAT_EQ(fit.size, 6);
    EXPECT_FLOAT_EQ(fit.centreY, 0);
}

TEST(BoardFitTest, TheBlockGrowsWithColumnsAndRows) {
    EXPECT_FLOAT_EQ(BoardFit::HalfExtent(4).x, 1.65f);   // two columns, two rows
    EXPECT_FLOAT_EQ(BoardFit::HalfExtent(5).y, 2.5f);    // three rows
    EXPECT_FLOAT_EQ(BoardFit::HalfExtent(13).x, 3.35f);  // four columns
    EXPECT_FLOAT_EQ(BoardFit::HalfExtent(0).x, 0);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
