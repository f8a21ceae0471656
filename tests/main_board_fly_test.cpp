// Flying reward icons: a sale sends five coins from the sell button to the coin counter, each
// arriving with the coin sound and going back to its pool; an empty burst only sounds.
#include <vector>

#include "board/Recover.h"
#include "main_board_support.h"
#include "platform/engine/Scene.h"
#include "screens/FlyAniManager.h"
#include "screens/MainUIManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

class BoardFlyTest : public BoardTest {
protected:
    // Icons in flight: the manager's active children made from the icon template.
    std::vector<engine::GameObject*> Flying() {
        std::vector<engine::GameObject*> icons;
        const FlyAniManager& fly = FlyAniManager::Get();
        for (std::size_t i = 0; i < fly.gameObject().childCount(); ++i) {
            engine::GameObject* child = fly.gameObject().GetChild(i);
            if (child->activeSelf() && child->name() == fly.flyAniPrefab->name())
                icons.push_back(child);
        }
        return icons;
    }
};

TEST_F(BoardFlyTest, ASaleSendsFiveCoinsToTheCounterAndParksThem) {
    StartOn(Board({1, 0, 0, 0, 0}));
    ClearSounds();
    ASSERT_TRUE(DragAxe(0, MainUIManager::Get().DeleteBtnPos->position()));
    ASSERT_TRUE(game().PressOperation("SellGuard.BtnSellConfirm"));  // the best axe asks first
    ASSERT_TRUE(game().AdvanceUntil([&] { return Flying().size() == 5; }, 0.2));
    for (engine::GameObject* icon : Flying()) {
        EXPECT_TRUE(icon->GetChild(0)->activeSelf());  // the coin picture, and only it
        for (std::size_t picture = 1; picture < icon->childCount(); ++picture)
            EXPECT_FALSE(icon->GetChild(picture)->activeSelf());
    }
    // Out by at most 0.15 s, a scatter of 0.2 s, a pause of up to 0.55 s, 0.2 s to the counter.
    game().Advance(1.2);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Recover::Get().FlyAniPool->childCount(), 5u);
    EXPECT_EQ(Played(Sounds().coinGetFx), 1 + 1 + 5);  // the sale, the burst, each arrival

    const std::size_t objects = scene().ObjectCount();
    FlyAniManager::Get().CreateItem(2, 5);
    game().Advance(1.2);
    EXPECT_EQ(scene().ObjectCount(), objects);  // the parked icons flew again
}

TEST_F(BoardFlyTest, ABurstOfNoIconsStillPlaysTheCoinSound) {
    StartOn(Board({0, 0, 0, 0}));
    ClearSounds();
    FlyAniManager::Get().CreateItem(2, 0);
    game().Advance(1);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Played(Sounds().coinGetFx), 1);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
