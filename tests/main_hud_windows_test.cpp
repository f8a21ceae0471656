// Windows over the main screen: the window-open queries and the board refusing drags under them,
// and the common popup motion (panel in from the left over a darkening backdrop, out to the right).
#include <string>
#include <utility>

#include "FrameTimeline.h"
#include "MainSceneFixture.h"
#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "board/UnlockNewAxeWindow.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "screens/UIManager.h"
#include "shell/WindowAnimeManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

class Windows : public MainSceneTest {
protected:
    bool blockTap() { return UIManager::Get().blockTap(); }
    bool blockPopup() { return UIManager::Get().blockPopup(); }
    AxeMat& Mat(int i) { return *AxeMatsManager::Get().axeMatsList.at(i); }
    // Tries to move the axe of mat 0 onto the empty mat 2; true when it moved.
    bool AxeMoves() {
        Axe* axe = Mat(0).GetAxe();
        if (axe == nullptr) return false;
        game().DragTo(axe->gameObject(), Mat(2).gameObject().position());
        game().Advance(0.5);
        return Mat(2).GetAxe() == axe;
    }
};

TEST_F(Windows, TheLoadingScreenAndTheUnlockWindowBlockTheBoard) {
    StartGame([](engine::Preferences& prefs) {
        prefs.SetString("axesString", "1,0,0,0");
        prefs.SetInt("guide", 5);
        TakeTodaysDailyReward(prefs);
    });
    EXPECT_TRUE(blockTap());
    EXPECT_TRUE(blockPopup());
    EXPECT_FALSE(AxeMoves());  // dragged while the loading screen still covered the board

    ASSERT_FALSE(Shown("LoadingUI"));
    EXPECT_FALSE(blockTap());
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);
    EXPECT_TRUE(blockTap());
    EXPECT_TRUE(blockPopup());
    EXPECT_FALSE(AxeMoves());

    game().Advance(0.5);
    ASSERT_TRUE(game().Press("CloseBtn"));
    EXPECT_FALSE(blockTap());
    EXPECT_FALSE(blockPopup());
    EXPECT_TRUE(AxeMoves());
}

// A tap where the Buy button lies buys nothing while the loading screen or a window covers it.
TEST_F(Windows, TapsDoNotReachTheHudThroughAnOverlay) {
    StartGame();
    const engine::Vec2 buy = engine::UiScreenRect(Object("BuyBtn")).center();
    auto tapBuy = [&] {
        scene().PointerDown(buy);
        game().RunFrames(1);
        scene().PointerUp(buy);
        game().RunFrames(1);
    };
    const double coins = data().coins;
    tapBuy();
    EXPECT_EQ(data().coins, coins) << "bought under the loading screen";

    game().Advance(0.3);
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);
    tapBuy();
    EXPECT_EQ(data().coins, coins) << "bought under the unlock window";

    game().Advance(1);
    ASSERT_TRUE(game().Press("CloseBtn"));
    tapBuy();
    EXPECT_LT(data().coins, coins);
}

// What the unlock window shows: the parts that are up, each at a size above nothing.
std::string UnlockWindowState() {
    const UnlockNewAxeWindow& window = UnlockNewAxeWindow::Get();
    std::string shown;
    const std::pair<const char*, const engine::GameObject*> parts[]{
        {"copies", &window.left->gameObject()},
        {"sweep", window.mergeLightObj},
        {"stand", window.matObj},
        {"title", window.titleObj},
        {"subtitle", window.subTitleObj},
        {"axe", &window.center->gameObject()},
        {"glow", &window.lightObj->gameObject()},
        {"close", window.closeBtn},
        {"share", window.shareBtn}};
    for (const auto& [name, part] : parts)
        if (part->activeInHierarchy() && part->localScale().x > 0)
            shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
}

// The opening keeps its beat: the copies fly and the light sweeps for 0.5 s, the stand grows
// from 0.3 s, the title widens from 0.5 s and brings the subtitle, the new axe grows from 0.5 s to
// its peak and settles, and at 0.9 s the close and share buttons come.
TEST_F(Windows, TheUnlockWindowsPartsKeepTheirTime) {
    StartGame(TakeTodaysDailyReward);
    game().Advance(3);  // the loading screen is gone
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);
    EXPECT_EQ(TimelineOf(game(), 1.2, UnlockWindowState),
              (Timeline{{0, "copies sweep stand"},
                        {18, "copies sweep"},
                        {19, "copies sweep stand"},
                        {30, "stand"},
                        {31, "stand title axe"},
                        {45, "stand title axe glow"},
                        {48, "stand title subtitle axe glow"},
                        {54, "stand title subtitle axe glow close share"}}));
}

// A window made the way the game's popups are: a root with its backdrop, a panel inside.
class WindowMotion : public MainSceneTest {
protected:
    void SetUp() override {
        StartGame();
        engine::GameObject& layer = Object("WindowLayer");
        root = &scene().CreateObject("TestWindow", &layer);
        root->AddComponent<engine::RectTransform>();
        backdrop = &root->AddComponent<engine::Image>();
        panel = &scene().CreateObject("TestPanel", root);
        panelRect = &panel->AddComponent<engine::RectTransform>();
        motion = &root->AddComponent<WindowAnimeManager>();
        motion->MainUI = root;
        motion->WindowUI = panel;
    }
    void Open() {
        root->SetActive(true);
        motion->ShowWindowAnime();
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Image* backdrop = nullptr;
    engine::RectTransform* panelRect = nullptr;
    WindowAnimeManager* motion = nullptr;
};

TEST_F(WindowMotion, OpensInTheDefaultDurationAndClosesTheRootAtTheEnd) {
    Open();
    game().Advance(0.2);
    EXPECT_GT(panelRect->anchoredPosition.x, -700);
    EXPECT_LT(panelRect->anchoredPosition.x, 0);
    EXPECT_GT(backdrop->color.a, 0);
    EXPECT_LT(backdrop->color.a, 0.5f);
    game().Advance(0.15);  // 0.35 s after the opening
    EXPECT_FLOAT_EQ(panelRect->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0.5f);
    EXPECT_EQ(backdrop->color.r, 0);

    motion->HideWindowAnime();
    game().Advance(0.3);
    EXPECT_TRUE(root->activeSelf());  // still counts as open while it closes
    game().Advance(0.05);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FLOAT_EQ(panelRect->anchoredPosition.x, 720);

    Open();  // the next opening starts from the left again
    game().RunFrames(1);
    EXPECT_LT(panelRect->anchoredPosition.x, 0);
    EXPECT_GE(panelRect->anchoredPosition.x, -700);
}

TEST_F(WindowMotion, APanelWithoutABackdropStillSlidesAndKeepsItsRoot) {
    motion->MainUI = nullptr;
    Open();
    game().Advance(0.35);
    EXPECT_FLOAT_EQ(panelRect->anchoredPosition.x, 0);
    motion->HideWindowAnime();
    game().Advance(0.4);
    EXPECT_FLOAT_EQ(panelRect->anchoredPosition.x, 720);
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
