// The speed boost as the board follows it: while it runs every axe shows its boost particles
// (also an axe that arrives meanwhile), pays double and the boost track plays; within one fixed
// step after its end the particles go, the speed button shows its icon again and the normal
// track returns.
#include <string>

#include "board/HomeController.h"
#include "main_board_support.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "shell/MusicManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr double kCycleSeconds = 0.71;

class BoardBoostTest : public BoardTest {
protected:
    // Starts with 3 s of a boost left over from the last run, which resumes at start-up.
    void StartBoosted() {
        StartOn(Board({1, 1, 2, 0}).Unlocked(3),
                [](engine::Preferences& store) { store.SetString("speedUpSec", "3"); });
    }
    bool ParticlesOn(std::size_t mat) { return AxeOn(mat)->SpeedUpPS->activeSelf(); }
    std::string LastTrack() {
        std::string clip;
        for (const auto& event : game().audio().events())
            if (event.what == "play") clip = event.clip;
        return clip;
    }
    double NextPayout() {
        const double coins = data().coins;
        EXPECT_TRUE(
            game().AdvanceUntil([&] { return data().coins != coins; }, kCycleSeconds + 0.1));
        return data().coins - coins;
    }
};

TEST_F(BoardBoostTest, ARunningBoostShowsOnEveryAxeAndDoublesThePayouts) {
    StartBoosted();
    ASSERT_TRUE(data().IsSpeedX2());
    for (std::size_t mat = 0; mat < 3; ++mat) EXPECT_TRUE(ParticlesOn(mat)) << mat;
    EXPECT_EQ(LastTrack(), MusicManager::Get().BGM[1]);
    EXPECT_TRUE(MainUIManager::Get().SpeedBtnTimeText->gameObject().activeSelf());
    const double earnings = ConfigManager::Get().axeDataList[0].earnings * 2 +
                            ConfigManager::Get().axeDataList[1].earnings;
    EXPECT_EQ(NextPayout(), 2 * earnings);

    // A merge result arriving during the boost shows the particles too.
    ASSERT_TRUE(DragAxe(0, 1));
    game().Advance(0.5);
    ASSERT_EQ(LevelOn(1), 2);
    EXPECT_TRUE(ParticlesOn(1));
}

TEST_F(BoardBoostTest, WithinOneFixedStepAfterTheEndTheBoardIsBackToNormal) {
    StartBoosted();
    const double end = data().speedUpTime;
    ASSERT_TRUE(game().AdvanceUntil([&] { return game().clock().Now() >= end; }, 4));
    game().Advance(scene().time().fixedDeltaTime() + 1.0 / 60);

    for (std::size_t mat = 0; mat < 3; ++mat) EXPECT_FALSE(ParticlesOn(mat)) << mat;
    EXPECT_FALSE(HomeController::Get().SpeedUpObj->activeSelf());
    EXPECT_TRUE(MainUIManager::Get().SpeedBtnImage->activeSelf());
    EXPECT_FALSE(MainUIManager::Get().SpeedBtnTimeText->gameObject().activeSelf());
    EXPECT_EQ(LastTrack(), MusicManager::Get().BGM[0]);
    const double earnings = ConfigManager::Get().axeDataList[0].earnings * 2 +
                            ConfigManager::Get().axeDataList[1].earnings;
    EXPECT_EQ(NextPayout(), earnings);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
