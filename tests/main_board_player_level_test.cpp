// The player level on the main screen: points fill the bar towards a target that doubles with
// every level; one call gains at most one level; the top level collects nothing more; a level
// gained is saved at once.
#include <vector>

#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "screens/PlayerLevel.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct Progress {
    int level, exp, target;
    float bar;
};

struct PointsCase {
    std::vector<int> calls;  // points of each UpdateProgress call, from a new player
    Progress after;
};

class PlayerLevelTest : public BoardTest, public ::testing::WithParamInterface<PointsCase> {
protected:
    Progress Now() {
        return {data().playerLevel, data().levelExp, data().levelTargetExp,
                PlayerLevel::Get().expSlider->value()};
    }
    float FillAlpha() {
        return PlayerLevel::Get().progressImg->GetComponent<engine::Image>()->color.a;
    }
};

TEST_P(PlayerLevelTest, PointsFillTheBarAndGainOneLevelAtATime) {
    StartOn(Board({0, 0, 0, 0}));
    for (int points : GetParam().calls) PlayerLevel::Get().UpdateProgress(points);

    const Progress expected = GetParam().after;
    const Progress now = Now();
    EXPECT_EQ(now.level, expected.level);
    EXPECT_EQ(now.exp, expected.exp);
    EXPECT_EQ(now.target, expected.target);
    EXPECT_FLOAT_EQ(now.bar, expected.bar);
    EXPECT_EQ(FillAlpha(), expected.exp != 0 ? 1.0f : 0.0f);
    EXPECT_EQ(MainUIManager::Get().LevelTxt->text(), std::to_string(expected.level));
}

INSTANTIATE_TEST_SUITE_P(
    NewPlayer, PlayerLevelTest,
    ::testing::Values(PointsCase{{9}, {1, 9, 10, 0.9f}}, PointsCase{{10}, {2, 0, 20, 0}},
                      PointsCase{{12}, {2, 2, 20, 0.1f}},
                      // 35 points are more than the new target, yet only one level comes per call.
                      PointsCase{{45}, {2, 35, 20, 1}}, PointsCase{{45, 0}, {3, 15, 40, 0.375f}},
                      PointsCase{{10, 20, 40}, {4, 0, 80, 0}}));

using PlayerLevelTopTest = PlayerLevelTest;

TEST_F(PlayerLevelTopTest, TheTopLevelCollectsNothingMore) {
    StartOn(Board({0, 0, 0, 0}), [](engine::Preferences& store) {
        store.SetInt("playerLevel", 20);
        store.SetInt("levelExp", 7);
        store.SetInt("levelTargetExp", 1000);
    });
    ASSERT_EQ(PlayerLevel::Get().MaxLevel(), 20);
    EXPECT_FLOAT_EQ(Now().bar, 1);  // shown full at level 20
    PlayerLevel::Get().UpdateProgress(5000);
    EXPECT_EQ(Now().level, 20);
    EXPECT_EQ(Now().exp, 7);
    EXPECT_EQ(Now().target, 1000);
}

TEST_F(PlayerLevelTopTest, ALevelGainedIsSavedAtOnceAndSurvivesARestart) {
    StartOn(Board({0, 0, 0, 0}));
    PlayerLevel::Get().UpdateProgress(13);
    EXPECT_EQ(store().GetInt("playerLevel"), 2);
    EXPECT_EQ(store().GetInt("levelTargetExp"), 20);

    Restart();
    EXPECT_EQ(Now().level, 2);
    EXPECT_EQ(Now().exp, 3);
    EXPECT_EQ(Now().target, 20);
    EXPECT_FLOAT_EQ(Now().bar, 0.15f);
}

TEST_F(PlayerLevelTopTest, PointsNearTheInt32RangeNeitherWrapNorLoseTheLevel) {
    StartOn(Board({0, 0, 0, 0}), [](engine::Preferences& store) {
        store.SetInt("playerLevel", 19);
        store.SetInt("levelExp", 5);
        store.SetInt("levelTargetExp", 2'000'000'000);
    });
    PlayerLevel::Get().UpdateProgress(2'147'483'647);
    EXPECT_EQ(Now().level, 20);
    EXPECT_EQ(Now().exp, 147'483'652);
    EXPECT_EQ(Now().target,
              2'147'483'647);  // twice the old target does not fit: the largest that does
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
