// The window stack of the main scene: every window opens onto it and leaves it when closed, the
// window opened last is drawn on top, the window-open queries and the back key read it, and
// windows asked for while the screen is covered wait their turn. Buttons are named by what they
// do, and pressed by that name here.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/UnlockNewAxeWindow.h"
#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "screens/LevelUpBonus.h"
#include "screens/OfflineEarning.h"
#include "screens/PlayerLevel.h"
#include "screens/SpeedUpManager.h"
#include "shell/Popups.h"
#include "state/ConfigManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

// Fixture whose openers bring up one window each and wait where its close button appears late.
// They are public because the parameter table further down takes their addresses from outside the
// class. The checks read two separate things: the stack's own top entry, and the order of the
// holders under the window layer.
class WindowStackTest : public BoardTest {
public:
    // Each window opened as the game opens it, ready to be closed.
    void OpenInfo() { ASSERT_TRUE(Press("MainUIManager.OpenPlayerInfoUI")); }
    void OpenShop() { ASSERT_TRUE(Press("MainUIManager.OpenAxeShopUI")); }
    void OpenUnlock() {
        UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);
        game().Advance(1);  // its close button comes at the end of its show
    }
    // Ten points are enough for a level-up, and the level-up brings the gift window. The claim
    // button shows later than the window, so without the wait a test would press a button that is
    // not yet active.
    void OpenGift() {
        PlayerLevel::Get().UpdateProgress(10);
        WaitForClaimButton();
    }
    void OpenBoost() { SpeedUpManager::Get().UIShow(); }
    void OpenOffline() { OfflineEarning::Get().ShowEarnedCoins(3600); }

protected:
    Popups& Stack() { return Popups::Get(); }
    // An empty stack gives "(none)" instead of a null pointer to follow, so a failed comparison
    // still prints something readable.
    std::string TopClass() { return Stack().Top() ? Stack().Top()->windowClass : "(none)"; }
    // The name of the window holder drawn last on the windows' layer.
    std::string DrawnOnTop() {
        engine::GameObject& layer = Object("WindowLayer");
        // The last child is drawn last, hence on top. Holders carry their window's class as name,
        // so the result compares directly with windowClass. The layer must have at least one
        // child.
        return layer.GetChild(layer.childCount() - 1)->name();
    }
    bool Press(const char* operation) { return game().PressOperation(operation); }
    // A window may stay on the stack for a while after its close was pressed, so this lets game
    // time run up to a limit of 1 and returns false if the window is still open then.
    bool Closes(const char* windowClass) {
        return game().AdvanceUntil([&] { return !Stack().IsOpen(windowClass); }, 1);
    }
    // A failed ASSERT returns from this helper only; the test that called it goes on to its next
    // line.
    void WaitForClaimButton() {
        ASSERT_TRUE(game().AdvanceUntil(
            [] { return LevelUpBonus::Get().closeBtn->activeInHierarchy(); }, 2));
    }
    bool GiftOpen() { return Stack().IsOpen("LevelUpBonus"); }
};

// Buttons are pressed by "Class.Operation": each has one, and inside a window (or the HUD) one
// operation belongs to one kind of button, so a name says which button it is. Copies of a row or
// of an offer cell share their button's name and operation.
TEST_F(WindowStackTest, EveryButtonHasAnOperationThatNamesOneKindOfButtonInItsWindow) {
    StartOn(Board({0, 0, 0, 0, 0, 0}));
    std::vector<engine::GameObject*> groups{&Object("HUD")};
    std::vector<Popup*> popups;
    // The true argument takes in inactive objects too; the windows are closed at this point and
    // would otherwise not be found.
    Object("MainCanvas").GetComponentsInChildren(popups, true);
    ASSERT_GE(popups.size(), 5u);
    for (Popup* popup : popups) groups.push_back(&popup->gameObject());

    std::size_t grouped = 0;
    for (engine::GameObject* group : groups) {
        std::vector<engine::Button*> buttons;
        group->GetComponentsInChildren(buttons, true);
        // The pairs are kept in both directions: one operation under two names and one name with
        // two operations are different mistakes. The sets drop repeats, so ten copies of a row
        // with the same name and operation still count as one.
        std::map<std::string, std::set<std::string>> namesOf, operationsOf;
        for (engine::Button* button : buttons) {
            const std::string& op = button->operation;
            const std::string& name = button->gameObject().name();
            const auto dot = op.find('.');
            // Exactly one dot, with text on both sides: "A.B" passes, while "AB", ".B", "A." and
            // "A.B.C" fail. The test for npos comes first because the arithmetic after it needs a
            // real position.
            EXPECT_TRUE(dot != std::string::npos && dot > 0 && dot + 1 < op.size() &&
                        op.find('.', dot + 1) == std::string::npos)
                << name << " in " << group->name() << " has the operation \"" << op << "\"";
            namesOf[op].insert(name);
            operationsOf[name].insert(op);
        }
        for (const auto& [op, names] : namesOf)
            EXPECT_EQ(names.size(), 1u) << op << " is on several buttons in " << group->name();
        for (const auto& [name, ops] : operationsOf)
            EXPECT_EQ(ops.size(), 1u) << name << " does different things in " << group->name();
        grouped += buttons.size();
    }
    std::vector<engine::Button*> all;
    // One vector gathers the buttons of all roots, so this relies on the call adding to it and not
    // clearing it.
    for (std::size_t i = 0; i < scene().rootCount(); ++i)
        scene().GetRoot(i)->GetComponentsInChildren(all, true);
    // The two totals agree only if the groups cover the scene once. A button outside them makes
    // the second total larger; a button inside two nested groups would be counted twice and make
    // the first larger.
    EXPECT_EQ(grouped, all.size()) << "a button outside the HUD and the windows";
}

// One row of the table: name becomes the test's suffix, open is a member pointer so that each run
// opens the window on its own fixture, and holdsRequests is the value blockPopup must have while
// the window is open.
struct StackedWindow {
    const char* name;
    const char* windowClass;
    void (WindowStackTest::*open)();
    const char* closeOperation;
    bool holdsRequests;
};

class EveryWindowTest : public WindowStackTest,
                        public ::testing::WithParamInterface<StackedWindow> {};

TEST_P(EveryWindowTest, OpensOnTopOfTheStackAndLeavesItWhenClosed) {
    const StackedWindow& w = GetParam();
    StartOn(Board({1, 1, 0, 0, 0}));
    // Starting from an empty stack matters: the null top expected after the close then means that
    // this window left and nothing else was underneath.
    ASSERT_EQ(Stack().Top(), nullptr);
    (this->*w.open)();
    EXPECT_TRUE(Stack().IsOpen(w.windowClass));
    EXPECT_EQ(TopClass(), w.windowClass);
    EXPECT_EQ(DrawnOnTop(), w.windowClass);
    EXPECT_TRUE(UIManager::Get().blockTap());
    // Blocking taps and holding back other windows are separate rules. The gift window blocks taps
    // like the rest but has false here, so requests are not held while it is open.
    EXPECT_EQ(UIManager::Get().blockPopup(), w.holdsRequests);

    ASSERT_TRUE(Press(w.closeOperation));
    ASSERT_TRUE(Closes(w.windowClass));
    EXPECT_EQ(Stack().Top(), nullptr);
    EXPECT_FALSE(UIManager::Get().blockTap());
    EXPECT_FALSE(UIManager::Get().blockPopup());
}

// The last argument turns a row into its test name, such as the ending "/Shop". GoogleTest needs
// these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindowTest,
    ::testing::Values(StackedWindow{"Shop", "AxeShopManager", &WindowStackTest::OpenShop,
                                    "AxeShopManager.UIHide", true},
                      StackedWindow{"PlayerInfo", "PlayerInfo", &WindowStackTest::OpenInfo,
                                    "PlayerInfo.UIHide", true},
                      StackedWindow{"Unlock", "UnlockNewAxeWindow", &WindowStackTest::OpenUnlock,
                                    "UnlockNewAxeWindow.UIHide", true},
                      StackedWindow{"Gift", "LevelUpBonus", &WindowStackTest::OpenGift,
                                    "LevelUpBonus.ClaimClick", false},
                      StackedWindow{"Boost", "SpeedUpManager", &WindowStackTest::OpenBoost,
                                    "SpeedUpManager.UIHide", true},
                      StackedWindow{"Offline", "OfflineEarning", &WindowStackTest::OpenOffline,
                                    "OfflineEarning.BtnClaim", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowStackTest, TheLoadingScreenIsOnTheStackUntilTheGameIsRestored) {
    // The loading window is still up when StartGame returns, which is what lets the test look at
    // it before waiting for the free board.
    StartGame();
    EXPECT_EQ(TopClass(), "LoadingManager");
    EXPECT_TRUE(UIManager::Get().blockPopup());
    EXPECT_FALSE(game().Back());  // nothing the player can close
    EXPECT_TRUE(Stack().IsOpen("LoadingManager"));
    WaitForFreeBoard();
    EXPECT_FALSE(Stack().IsOpen("LoadingManager"));
}

// The unlock window is built before the info window, yet opened over it it is drawn over it.
TEST_F(WindowStackTest, BackClosesTheTopWindowOnlyAndOnlyWhenItCanBeClosed) {
    StartOn(Board({1, 1, 0, 0}));
    OpenInfo();
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(0);
    EXPECT_EQ(TopClass(), "UnlockNewAxeWindow");
    EXPECT_EQ(DrawnOnTop(), "UnlockNewAxeWindow");

    // A refused back must stop at the top window. The info window below could be closed, so
    // passing the key on would close the wrong one.
    EXPECT_FALSE(game().Back()) << "closed before its close button showed";
    EXPECT_TRUE(Stack().IsOpen("UnlockNewAxeWindow"));
    EXPECT_TRUE(Stack().IsOpen("PlayerInfo")) << "back reached the window underneath";

    game().Advance(1);
    EXPECT_TRUE(game().Back());
    // No time passes between back and this check: the unlock window leaves the stack within the
    // call, unlike the info window below, which has to be waited for.
    EXPECT_FALSE(Stack().IsOpen("UnlockNewAxeWindow"));
    EXPECT_TRUE(Stack().IsOpen("PlayerInfo"));
    EXPECT_EQ(TopClass(), "PlayerInfo");

    // The first back starts the close and the second finds it under way. The third, after the
    // wait, meets an empty stack; the last two both return false.
    EXPECT_TRUE(game().Back());
    EXPECT_FALSE(game().Back()) << "a window already closing is not closed twice";
    ASSERT_TRUE(Closes("PlayerInfo"));
    EXPECT_FALSE(game().Back());
}

TEST_F(WindowStackTest, BackLeavesTheGiftWindowWhichOnlyItsClaimCloses) {
    StartOn(Board({0, 0, 0, 0}));
    // The opener has waited for the claim button, so back is refused here even though the window
    // is ready to be claimed, unlike the unlock window, which refuses only until its button shows.
    OpenGift();
    EXPECT_FALSE(game().Back());
    EXPECT_TRUE(GiftOpen());
}

// Two level-ups while a window covers the screen: when it closes, one gift window follows, for
// the level reached, and its gift is paid once.
TEST_F(WindowStackTest, TwoGiftsWaitingEndWithTheHigherLevelsGiftShownAndPaidOnce) {
    StartOn(Board({0, 0, 0, 0}));
    OpenInfo();
    PlayerLevel::Get().UpdateProgress(10);
    PlayerLevel::Get().UpdateProgress(20);
    ASSERT_EQ(data().playerLevel, 3);
    // Time runs while the info window covers the screen, so a gift that ignored the cover would
    // have opened by now.
    game().Advance(2);
    EXPECT_FALSE(GiftOpen());
    EXPECT_EQ(UIManager::Get().waitingGiftLevel(), 3);

    const int rubies = data().rubies;
    // Index 1 holds the gift of level 3. It is copied before the claim, as is the ruby count, so
    // the payment can be checked against values from before it.
    const BonusData levelThree = ConfigManager::Get().LevelUpBonusList.at(1);
    ASSERT_TRUE(Press("PlayerInfo.UIHide"));
    ASSERT_TRUE(game().AdvanceUntil([this] { return GiftOpen(); }, 1));
    EXPECT_EQ(LevelUpBonus::Get().levelTxt->text(), "3");
    EXPECT_EQ(LevelUpBonus::Get().rubiesTxt->text(), std::to_string(levelThree.rubies));
    WaitForClaimButton();
    ASSERT_TRUE(Press("LevelUpBonus.ClaimClick"));
    EXPECT_EQ(data().rubies, rubies + levelThree.rubies);
    EXPECT_EQ(store().GetInt(LevelUpBonus::kClaimedKey), 3);

    // The level 2 gift is dropped, not queued: no second window comes, and the rubies have grown
    // by the level 3 amount alone.
    game().Advance(2);
    EXPECT_FALSE(GiftOpen()) << "a second gift window followed";
    EXPECT_EQ(data().rubies, rubies + levelThree.rubies);
}

TEST_F(WindowStackTest, AGiftOnDisplayOrWaitingIsReplacedByAHigherLevelOnly) {
    StartOn(Board({0, 0, 0, 0}));
    OpenInfo();
    // The higher level is asked for first, so a rule of "latest wins" would leave 3 waiting and
    // fail.
    UIManager::Get().ShowLevelBonus(4);
    UIManager::Get().ShowLevelBonus(3);
    EXPECT_EQ(UIManager::Get().waitingGiftLevel(), 4);
    ASSERT_TRUE(Press("PlayerInfo.UIHide"));
    ASSERT_TRUE(game().AdvanceUntil([this] { return GiftOpen(); }, 1));
    LevelUpBonus& gift = LevelUpBonus::Get();
    EXPECT_EQ(gift.levelTxt->text(), "4");

    // The same rule holds for a gift on display: 3 is ignored while 4 is shown, and 5 replaces it
    // in the open window.
    gift.ShowLevelUpBonus(3);
    EXPECT_EQ(gift.levelTxt->text(), "4");
    gift.ShowLevelUpBonus(5);
    EXPECT_EQ(gift.levelTxt->text(), "5");
    EXPECT_EQ(gift.shownLevel, 5);
}

// Windows that ask to open at one moment, made the way the game's windows are.
class WindowQueueTest : public WindowStackTest {
protected:
    // The holder stays active and carries the class name that DrawnOnTop reads, while the root
    // below it holds the popup and is switched off, so the window starts closed. The scene's
    // objects own the popup; the caller only gets a reference.
    Popup& TestWindow(const std::string& windowClass) {
        engine::GameObject& holder = scene().CreateObject(windowClass, &Object("WindowLayer"));
        engine::GameObject& root = scene().CreateObject(windowClass + "UI", &holder);
        root.AddComponent<engine::RectTransform>();
        auto& popup = root.AddComponent<Popup>();
        popup.windowClass = windowClass;
        root.SetActive(false);
        return popup;
    }
    void Ask(Popup& popup, bool stacks = false) {
        // The opening call may run long after Ask has returned. The captured reference stays good
        // because it refers to the popup in the scene, not to anything local to Ask.
        Stack().Request(
            popup.windowClass, [&popup] { popup.Open(); }, stacks);
    }
};

TEST_F(WindowQueueTest, WindowsAskedForWhileTheScreenIsCoveredOpenOneAfterAnother) {
    StartOn(Board({0, 0, 0, 0}));
    Popup& offer = TestWindow("OfflineOffer");
    Popup& reward = TestWindow("DailyReward");
    OpenInfo();
    Ask(offer);
    Ask(reward);
    game().Advance(1);
    EXPECT_FALSE(offer.isOpen());
    EXPECT_FALSE(reward.isOpen());
    EXPECT_TRUE(Stack().IsWaiting("DailyReward"));

    ASSERT_TRUE(Press("PlayerInfo.UIHide"));
    ASSERT_TRUE(game().AdvanceUntil([&] { return offer.isOpen(); }, 1));
    // The extra time gives the second request a chance to open over the first, which would show
    // that the queue does not wait for each window to close.
    game().Advance(1);
    EXPECT_FALSE(reward.isOpen()) << "opened over the window asked for before it";

    offer.Close();
    ASSERT_TRUE(game().AdvanceUntil([&] { return reward.isOpen(); }, 1));
    EXPECT_FALSE(offer.isOpen());
    EXPECT_EQ(TopClass(), "DailyReward");
    // Opening a window also takes its request off the waiting list; one left there could open the
    // window again.
    EXPECT_FALSE(Stack().IsWaiting("DailyReward"));
}

TEST_F(WindowQueueTest, AWindowAllowedToStackOpensAtOnceOverTheOpenOne) {
    StartOn(Board({0, 0, 0, 0}));
    Popup& video = TestWindow("VideoReward");
    OpenInfo();
    // With stacking allowed the window is open as soon as the request returns, so no time is
    // advanced before the checks.
    Ask(video, true);
    EXPECT_TRUE(video.isOpen());
    EXPECT_EQ(TopClass(), "VideoReward");
    EXPECT_EQ(DrawnOnTop(), "VideoReward");
    video.Close();
    EXPECT_EQ(TopClass(), "PlayerInfo");
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
