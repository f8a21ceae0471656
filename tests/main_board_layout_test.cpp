// The board's shape on the main screen: rows of mats centred on the board, the camera fitted to
// the mat count and the screen's shape, and how close to a mat a drop must land to reach it.
#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardFit.h"
#include "main_board_support.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "screens/MainUIManager.h"
#include "state/ConfigManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct LayoutCase {
    int mats;
    engine::ScreenSize screen;
    float cameraSize;                     // by the camera table
    bool roomAtTableSize;                 // false: the HUD leaves no room, so the camera sees more
    std::vector<engine::Vec2> positions;  // mat centres in board order; empty: not checked
};

class BoardLayoutTest : public BoardTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BoardLayoutTest, MatsStandInCentredRowsAndTheCameraFitsBoardAndScreen) {
    const LayoutCase layout = GetParam();
    engine::HeadlessOptions options = MainSceneOptions();
    options.screen = layout.screen;
    StartOn(Board(std::vector<int>(static_cast<std::size_t>(layout.mats), 0)), {}, options);

    ASSERT_EQ(AxeMatsManager::Get().axeMatsList.size(), static_cast<std::size_t>(layout.mats));
    if (layout.roomAtTableSize)
        EXPECT_FLOAT_EQ(scene().mainCamera()->orthographicSize, layout.cameraSize);
    else
        EXPECT_GT(scene().mainCamera()->orthographicSize, layout.cameraSize);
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
                   false,  // the captions of the left column reach over the left mats
                   {{-0.85f, 0.85f}, {0.85f, 0.85f}, {-0.85f, -0.85f}, {0.85f, -0.85f}}},
        // Two rows of two and one centred mat.
        LayoutCase{5,
                   kRatio178,
                   4.8f,
                   false,  // the left column's captions of two lines reach the upper mats
                   {{-0.85f, 1.7f}, {0.85f, 1.7f}, {-0.85f, 0}, {0.85f, 0}, {0, -1.7f}}},
        // Rows of three, three and one.
        LayoutCase{
            7,
            kRatio225,
            5.8f,
            false,
            {{-1.7f, 1.7f}, {0, 1.7f}, {1.7f, 1.7f}, {-1.7f, 0}, {0, 0}, {1.7f, 0}, {0, -1.7f}}},
        LayoutCase{13, kRatio225, 7.4f, false, {}}, LayoutCase{10, {720, 1476}, 6.0f, false, {}},
        // Below every threshold: the first row's sizes.
        LayoutCase{4, {1000, 1280}, 4.2f, true, {}}, LayoutCase{7, kRatio178, 4.8f, false, {}}));

using BoardCameraTest = BoardTest;

TEST_F(BoardCameraTest, EveryCameraRowTheScreenReachesIsLoggedForTheDeveloperOnly) {
    StartOn(Board({0, 0, 0, 0}));
    const std::string row =
        "initialSize-4.2 sizeThreshold1-4.8 sizeThreshold2-6 sizeThreshold3-6.5";
    EXPECT_GT(std::ranges::count(game().log().debugs(), row), 0);
    EXPECT_EQ(std::ranges::count(game().log().infos(), row), 0);
    EXPECT_FALSE(
        game().log().Contains("initialSize-4.6"));  // the rows from 2.1 up are out of reach
}

// A start says nothing a player has no use for: the layout rows, the language read and chosen
// and the pools' bookkeeping are the developer's lines, printed only with --verbose.
TEST_F(BoardCameraTest, AStartPrintsNoDeveloperLines) {
    StartOn(Board({0, 0, 0, 0}));
    game().Advance(2);
    for (const std::string& line : game().log().infos())
        for (const char* developers :
             {"initialSize-", "userlanguage", "changelanguage", "Recover-"})
            EXPECT_EQ(line.find(developers), std::string::npos) << line;
    EXPECT_TRUE(game().log().Contains("changelanguage English"));
}

// Window shapes from the tallest phone to a tablet, 720 pixels wide.
class BoardClearOfHudTest : public BoardTest, public ::testing::WithParamInterface<float> {
protected:
    // What the HUD shows now: the rectangles of its active pictures and texts.
    std::vector<std::pair<std::string, engine::Rect>> ShownHud() {
        std::vector<std::pair<std::string, engine::Rect>> shown;
        Collect(Object("HUD"), shown);
        return shown;
    }
    static void Collect(const engine::GameObject& object,
                        std::vector<std::pair<std::string, engine::Rect>>& into) {
        if (!object.activeSelf()) return;
        const auto* image = object.GetComponent<engine::Image>();
        const auto* text = object.GetComponent<engine::Text>();
        if ((image && image->enabled()) || (text && text->enabled() && !text->text().empty()))
            into.emplace_back(object.name(), engine::UiScreenRect(object));
        for (std::size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), into);
    }
    // A mat's picture, badge included, on the screen.
    engine::Rect MatOnScreen(std::size_t i) {
        const engine::Camera& camera = *scene().mainCamera();
        const float half = BoardFit::kMatSize / 2;
        const engine::Vec2 topLeft =
            camera.WorldToScreen(MatPosition(i) + engine::Vec3{-half, half, 0});
        const engine::Vec2 bottomRight =
            camera.WorldToScreen(MatPosition(i) + engine::Vec3{half, -half, 0});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
};

bool Intersect(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// From the first board to the largest the level-up gifts make, growing one mat at a time as the
// gifts do, every mat stays on the screen and out from under every button and label of the HUD.
TEST_P(BoardClearOfHudTest, NoMatLiesUnderTheHudAtAnyMatCount) {
    const float ratio = GetParam();
    engine::HeadlessOptions options = MainSceneOptions();
    options.screen = {720, static_cast<int>(720 * ratio)};
    StartOn(Board({0, 0, 0, 0}), {}, options);
    int largest = 4;
    for (const BonusData& gift : ConfigManager::Get().LevelUpBonusList)
        if (gift.mats != 0) ++largest;
    ASSERT_GT(largest, 12) << "the gifts reach the four-column boards";

    for (int mats = 4; mats <= largest; ++mats) {
        if (mats > 4) MainUIManager::Get().BtnTest();
        game().Advance(0.2);  // the sell marker settles
        ASSERT_EQ(AxeMatsManager::Get().axeMatsList.size(), static_cast<std::size_t>(mats));
        const auto hud = ShownHud();
        ASSERT_FALSE(hud.empty());
        for (std::size_t i = 0; i < static_cast<std::size_t>(mats); ++i) {
            const engine::Rect mat = MatOnScreen(i);
            EXPECT_GE(mat.x, 0) << mats << " mats, mat " << i;
            EXPECT_GE(mat.y, 0) << mats << " mats, mat " << i;
            EXPECT_LE(mat.x + mat.width, options.screen.width) << mats << " mats, mat " << i;
            EXPECT_LE(mat.y + mat.height, options.screen.height) << mats << " mats, mat " << i;
            for (const auto& [name, rect] : hud)
                EXPECT_FALSE(Intersect(mat, rect))
                    << mats << " mats: mat " << i << " under " << name << " at ratio " << ratio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BoardClearOfHudTest,
                         ::testing::Values(21.f / 9, 20.f / 9, 19.5f / 9, 2.f, 18.f / 9 - 0.05f,
                                           16.f / 9, 1.6f, 1.5f, 3.f / 2 - 0.05f, 4.f / 3));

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
