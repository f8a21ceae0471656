// The board's objects are pooled: axes, boxes, bursts, coin popups and flying icons are parked
// when done and handed out again, so however long the game runs the scene stops growing once
// every kind has been used.
#include "board/HomeController.h"
#include "board/Recover.h"
#include "main_board_support.h"
#include "platform/engine/Scene.h"
#include "screens/MainUIManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using BoardPoolTest = BoardTest;

TEST_F(BoardPoolTest, AnEarningBoardStopsGrowingOnceItsPopupsAreReused) {
    StartOn(Board(std::vector<int>(16, 5)).Unlocked(5));
    game().Advance(120);
    const std::size_t objects = scene().ObjectCount();
    game().Advance(20 * 60);
    EXPECT_EQ(scene().ObjectCount(), objects);
}

// With a single axe only its popups come back, one per payout, 0.25 s after it: popup 1 is handed
// out again only once 20 newer returns have followed it, so payout 22 is the first to reuse one.
TEST_F(BoardPoolTest, APopupIsReusedOnlyAfterTwentyNewerOnesCameBack) {
    StartOn(Board({1, 0, 0, 0}));
    double coins = data().coins;
    std::vector<std::size_t> objectsAfter{0};  // by payout
    for (int payout = 1; payout <= 40; ++payout) {
        ASSERT_TRUE(game().AdvanceUntil([&] { return data().coins > coins; }, 1)) << payout;
        coins = data().coins;
        objectsAfter.push_back(scene().ObjectCount());
    }
    EXPECT_GT(objectsAfter[21], objectsAfter[20]);
    EXPECT_EQ(objectsAfter[22], objectsAfter[21]);
    EXPECT_EQ(objectsAfter[40], objectsAfter[21]);
    EXPECT_EQ(Recover::Get().waitList.size(), Recover::kWaitingBeforeSort);
}

TEST_F(BoardPoolTest, ABurstGoesBackToThePoolsOnceItsParticlesHaveStopped) {
    StartOn(Board({1, 1, 0, 0}).Unlocked(2));
    ASSERT_TRUE(DragAxe(0, 1));
    game().Advance(0.5);
    const engine::GameObject& holder = *HomeController::Get().PSHolder;
    ASSERT_EQ(holder.childCount(), 1u);
    engine::GameObject* burst = holder.GetChild(0);
    EXPECT_EQ(burst->name(), "MergeBurstPS");
    EXPECT_TRUE(burst->activeSelf());

    game().Advance(1);
    EXPECT_EQ(holder.childCount(), 0u);
    EXPECT_FALSE(burst->activeSelf());
    const auto& waiting = Recover::Get().waitList;
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), burst), waiting.end());
}

// One round of play on five mats: a box and an axe bought, the box opened, the two merged and
// the result sold. Three axes keep earning meanwhile.
class PlayRounds : public BoardTest {
protected:
    void Round() {
        HomeController& home = HomeController::Get();
        home.CheckAndSpawnNewAxe(0, true, {0, 0});
        AxeMatsManager::Get().OpenAllKnifeBoxes();
        game().Advance(0.7);
        ASSERT_EQ(LevelOn(0), 1) << "the box did not open";
        home.CheckAndSpawnNewAxe(0, false, {0, 0});
        ASSERT_EQ(LevelOn(1), 1);
        ASSERT_TRUE(DragAxe(0, 1));
        game().Advance(0.5);
        ASSERT_EQ(LevelOn(1), 2);
        ASSERT_TRUE(DragAxe(1, MainUIManager::Get().DeleteBtnPos->position()));
        ASSERT_TRUE(Mat(1).IsEmpty()) << "the axe was not sold";
        game().Advance(1);  // the coin icons land, the bursts die out
    }
};

TEST_F(PlayRounds, BuyingMergingAndSellingForLongReusesEveryKindOfObject) {
    // At the top player level: no gift window (and no gift mat) comes between the rounds.
    StartOn(Board({0, 0, 1, 2, 3}).Unlocked(3).Coins("1e300"),
            [](engine::Preferences& store) { store.SetInt("playerLevel", 20); });
    for (int round = 0; round < 10; ++round) ASSERT_NO_FATAL_FAILURE(Round()) << round;
    const std::size_t objects = scene().ObjectCount();
    for (int round = 10; round < 60; ++round) ASSERT_NO_FATAL_FAILURE(Round()) << round;
    EXPECT_EQ(scene().ObjectCount(), objects);
    // Everything done waits in the queue until more than 20 others have been returned.
    EXPECT_LE(Recover::Get().waitList.size(), Recover::kWaitingBeforeSort + 1);
    EXPECT_GT(Recover::Get().AxePool->childCount(), 0u);
    EXPECT_GT(Recover::Get().BoxPool->childCount(), 0u);
    EXPECT_GT(Recover::Get().ParticlePool->childCount(), 0u);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
