// The first-run tutorial on the main screen: the buy pointer over the Buy button, the merge
// pointer between the first two mats, the steps that are stored, a window holding a pointer back,
// and the boards that skip or shorten the tutorial.
#include <cmath>
#include <string>

#include "MainSceneFixture.h"
#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "board/UnlockNewAxeWindow.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "retention/GuideManager.h"
#include "shell/TextKeys.h"

namespace Quillmoor::Zarvok::test {
namespace {

class Tutorial : public MainSceneTest {
protected:
    int storedGuide() { return store().GetInt("guide", -1); }
    // The step's line as the player reads it; empty while none is shown.
    std::string Line() {
        return Shown("GuideLine") ? Object("GuideLine").GetComponent<engine::Text>()->text() : "";
    }
    static std::string Text(const char* key) { return Plus::LocalizedString(key); }
    engine::GameObject& Mat(int i) { return AxeMatsManager::Get().axeMatsList.at(i)->gameObject(); }
    Axe* AxeOn(int i) { return AxeMatsManager::Get().axeMatsList.at(i)->GetAxe(); }
    // Drags the axe of mat `from` onto mat `to`.
    void Merge(int from, int to) {
        ASSERT_NE(AxeOn(from), nullptr);
        ASSERT_TRUE(game().DragTo(AxeOn(from)->gameObject(), Mat(to).position()));
    }
    // The first merge of a game reaches a new level: its window opens, and holds the tutorial's
    // last step back until it is closed.
    void CloseUnlockWindow() {
        ASSERT_TRUE(Shown("UnlockNewAxeUI"));
        game().Advance(1);
        ASSERT_TRUE(game().Press("CloseBtn"));
    }
};

TEST_F(Tutorial, ANewGamePointsAtBuyThenAtTheMergeThenFinishes) {
    StartGame();
    EXPECT_FALSE(Shown("Guide1"));
    game().Advance(0.5);
    ASSERT_TRUE(Shown("Guide1"));
    game().RunFrames(1);  // the pointer takes its place on its first frame
    const engine::Vec2 pointer = engine::UiScreenRect(Object("BuyPointRange")).center();
    const engine::Vec2 button = engine::UiScreenRect(Object("BuyBtn")).center();
    EXPECT_NEAR(pointer.x, button.x, 0.5);
    EXPECT_NEAR(pointer.y, button.y, 0.5);
    EXPECT_EQ(Line(), Text("Tour01"));

    // A tap on the pointing hand is a tap on the button under it.
    const engine::Vec2 hand = engine::UiScreenRect(Object("BuyPointer")).center();
    scene().PointerDown(hand);
    game().RunFrames(1);
    scene().PointerUp(hand);
    game().RunFrames(1);
    EXPECT_EQ(data().guide, 1);
    EXPECT_TRUE(Shown("Guide1"));
    EXPECT_EQ(storedGuide(), -1);  // step 1 is not stored
    EXPECT_EQ(Line(), Text("Tour02"));

    ASSERT_TRUE(game().Press("BuyBtn"));
    EXPECT_EQ(data().guide, 2);
    EXPECT_EQ(storedGuide(), 2);
    EXPECT_FALSE(Shown("Guide1"));
    EXPECT_EQ(Line(), "");
    game().Advance(0.95);
    EXPECT_FALSE(Shown("Guide2"));
    game().Advance(0.1);
    ASSERT_TRUE(Shown("Guide2"));
    EXPECT_EQ(data().guide, 3);
    EXPECT_EQ(Line(), Text("Tour03"));
    EXPECT_EQ(storedGuide(), 2);
    const engine::Vec3 middle = Object("MergePointRange").position();
    EXPECT_NEAR(middle.x, (Mat(0).position().x + Mat(1).position().x) / 2, 1e-4);
    EXPECT_NEAR(middle.y, (Mat(0).position().y + Mat(1).position().y) / 2, 1e-4);

    Merge(0, 1);
    EXPECT_EQ(storedGuide(), 4);
    EXPECT_FALSE(Shown("Guide2"));
    EXPECT_EQ(Line(), "");
    CloseUnlockWindow();
    EXPECT_EQ(data().guide, 4);
    ASSERT_TRUE(game().AdvanceUntil([&] { return data().guide == 5; }, 0.55));
    EXPECT_EQ(storedGuide(), 5);
    EXPECT_EQ(Line(), Text("Tour04"));
    game().Advance(GuideManager::kWellDoneSeconds - 0.1);
    EXPECT_EQ(Line(), Text("Tour04"));
    game().Advance(0.2);
    EXPECT_EQ(Line(), "");
}

TEST_F(Tutorial, AnOpenWindowHoldsThePointerBackUntilItCloses) {
    StartGame();
    ASSERT_TRUE(game().Press("BuyBtn"));
    ASSERT_TRUE(game().Press("BuyBtn"));
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);
    game().Advance(2.0);
    EXPECT_FALSE(Shown("Guide2"));
    EXPECT_EQ(data().guide, 2);

    ASSERT_TRUE(game().Press("CloseBtn"));
    const double closedAt = scene().time().time();
    ASSERT_TRUE(game().AdvanceUntil([&] { return Shown("Guide2"); }, 0.6));
    EXPECT_LE(scene().time().time() - closedAt, 0.5 + 1e-6);  // tested again every half second
    EXPECT_EQ(data().guide, 3);
}

TEST_F(Tutorial, AMergeBeforeTheSecondBuyFinishesTheTutorialAtOnce) {
    StartGame([](engine::Preferences& prefs) { prefs.SetString("axesString", "1,1,0,0"); });
    game().Advance(0.6);
    ASSERT_TRUE(Shown("Guide1"));
    Merge(0, 1);
    EXPECT_FALSE(Shown("Guide1"));
    EXPECT_EQ(storedGuide(), 4);
    CloseUnlockWindow();
    ASSERT_TRUE(game().AdvanceUntil([&] { return storedGuide() == 5; }, 0.55));
    EXPECT_FALSE(Shown("Guide2"));
}

TEST_F(Tutorial, AStoredSecondStepResumesWithTheMergePointer) {
    StartGame([](engine::Preferences& prefs) {
        prefs.SetInt("guide", 2);
        prefs.SetString("axesString", "1,1,0,0");
    });
    game().Advance(0.45);
    EXPECT_FALSE(Shown("Guide2"));
    game().Advance(0.1);
    EXPECT_TRUE(Shown("Guide2"));
    EXPECT_FALSE(Shown("Guide1"));
    EXPECT_EQ(Line(), Text("Tour03"));
}

TEST_F(Tutorial, ABoardOfMoreThanFourMatsSkipsIt) {
    StartGame([](engine::Preferences& prefs) {
        prefs.SetInt("matCount", 5);
        prefs.SetString("axesString", "0,0,0,0,0");
        prefs.SetString("axeBoxString", "0,0,0,0,0");
    });
    EXPECT_EQ(data().guide, 5);
    game().Advance(2);
    EXPECT_FALSE(Shown("Guide1"));
    EXPECT_FALSE(Shown("Guide2"));
    EXPECT_EQ(storedGuide(), -1);  // only memory knows
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
