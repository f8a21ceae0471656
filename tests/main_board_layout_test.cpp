// The board's shape on the main screen: rows of mats centred on the board, the camera fitted to
// the mat count and the screen's shape, and how close to a mat a drop must land to reach it.
#include <string>
#include <vector>

#include "main_board_support.h"
#include "platform/Log.h"
#include "platform/Ui.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct LayoutCase {
    int mats;
    engine::ScreenSize screen;
    float cameraSize;
    std::vector<engine::Vec2> positions;  // mat centres in board order; empty: not checked
};

class BoardLayoutTest : public BoardTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BoardLayoutTest, MatsStandInCentredRowsAndTheCameraFitsBoardAndScreen) {
    const LayoutCase layout = GetParam();
    engine::HeadlessOptions options = MainSceneOptions();
    options.screen = layout.screen;
    StartOn(Board(std::vector<int>(static_cast<std::size_t>(layout.mats), 0)), {}, options);

    ASSERT_EQ(AxeMatsManager::instance->axeMatsList.size(), static_cast<std::size_t>(layout.mats));
    EXPECT_FLOAT_EQ(scene().mainCamera()->orthographicSize, layout.cameraSize);
    for (std::size_t i = 0; i < layout.positions.size(); ++i) {
        EXPECT_NEAR(MatPosition(i).x, layout.positions[i].x, 1e-5) << "mat " << i;
        EXPECT_NEAR(MatPosition(i).y, layout.positions[i].y, 1e-5) << "mat " << i;
        EXPECT_EQ(Mat(i).matID, static_cast<int>(i) + 1);
    }
}

constexpr engine::ScreenSize kRatio178{720, 1280};
constexpr engine::ScreenSize kRatio225{720, 1620};

INSTANTIATE_TEST_SUITE_P(
    MatCountsAndScreens, BoardLayoutTest,
    ::testing::Values(
        LayoutCase{4,
                   kRatio178,
                   4.2f,
                   {{-0.85f, 0.85f}, {0.85f, 0.85f}, {-0.85f, -0.85f}, {0.85f, -0.85f}}},
        // Two rows of two and one centred mat.
        LayoutCase{5,
                   kRatio178,
                   4.8f,
                   {{-0.85f, 1.7f}, {0.85f, 1.7f}, {-0.85f, 0}, {0.85f, 0}, {0, -1.7f}}},
        // Rows of three, three and one.
        LayoutCase{
            7,
            kRatio225,
            5.8f,
            {{-1.7f, 1.7f}, {0, 1.7f}, {1.7f, 1.7f}, {-1.7f, 0}, {0, 0}, {1.7f, 0}, {0, -1.7f}}},
        LayoutCase{13, kRatio225, 7.4f, {}}, LayoutCase{10, {720, 1476}, 6.0f, {}},
        LayoutCase{4, {1000, 1280}, 4.2f, {}},  // below every threshold: the first row's sizes
        LayoutCase{7, kRatio178, 4.8f, {}}));

using BoardCameraTest = BoardTest;

TEST_F(BoardCameraTest, EveryCameraRowTheScreenReachesIsLogged) {
    StartOn(Board({0, 0, 0, 0}));
    EXPECT_TRUE(game().log().Contains(
        "initialSize-4.2 sizeThreshold1-4.8 sizeThreshold2-6 sizeThreshold3-6.5"));
    EXPECT_FALSE(
        game().log().Contains("initialSize-4.6"));  // the rows from 2.1 up are out of reach
}

enum class Outcome { Merge, Swap, Back };

struct DropCase {
    std::size_t targetMat;  // of the board {2, 2, 3, 0}
    float offsetX;          // from the target mat's centre, away from the other mats
    Outcome outcome;
};

class BoardDropRadiusTest : public BoardTest, public ::testing::WithParamInterface<DropCase> {};

// While a level-2 axe is dragged, the mats holding level 2 light up and catch drops within 0.5;
// every other mat catches them only within 0.25.
TEST_P(BoardDropRadiusTest, ALitMatCatchesDropsTwiceAsFarAsAnUnlitOne) {
    const DropCase drop = GetParam();
    StartOn(Board({2, 2, 3, 0}).Unlocked(3));
    Axe* dragged = AxeOn(0);
    const Axe* target = AxeOn(drop.targetMat);
    const engine::Vec3 at = MatPosition(drop.targetMat) + engine::Vec3{drop.offsetX, 0, 0};
    ASSERT_TRUE(DragAxe(0, at));
    game().Advance(0.5);

    switch (drop.outcome) {
        case Outcome::Merge:
            EXPECT_TRUE(Mat(0).IsEmpty());
            EXPECT_EQ(LevelOn(drop.targetMat), 3);
            break;
        case Outcome::Swap:
            EXPECT_EQ(AxeOn(0), target);
            EXPECT_EQ(AxeOn(drop.targetMat), dragged);
            break;
        case Outcome::Back:
            EXPECT_EQ(AxeOn(0), dragged);
            EXPECT_EQ(AxeOn(drop.targetMat), target);
            EXPECT_EQ(dragged->gameObject().position(), MatPosition(0));
            break;
    }
    EXPECT_FALSE(Mat(drop.targetMat).isMatch);  // the highlight ends with the drop
}

INSTANTIATE_TEST_SUITE_P(LitAndUnlit, BoardDropRadiusTest,
                         ::testing::Values(DropCase{1, 0.3f, Outcome::Merge},
                                           DropCase{1, 0.45f, Outcome::Merge},
                                           DropCase{1, 0.55f, Outcome::Back},
                                           DropCase{2, -0.2f, Outcome::Swap},
                                           DropCase{2, -0.3f, Outcome::Back}));

}  // namespace
}  // namespace Quillmoor::Zarvok::test
