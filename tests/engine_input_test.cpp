// Camera, UI layout and the routing of presses and drags: UI buttons first, then board colliders.
#include <gtest/gtest.h>

#include "EngineTestScene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"

namespace engine::test {
namespace {

// Records the touch hooks of a board object with their world points.
class Draggable : public Behaviour<Draggable> {
public:
    explicit Draggable(Journal* journal) : journal_(journal) {}
    void OnPointerDown(Vec3 p) override { Note("down", p); }
    void OnPointerDrag(Vec3 p) override { Note("drag", p); }
    void OnPointerUp(Vec3 p) override { Note("up", p); }

private:
    // Writes x and y as whole tenths and drops z, so {2, -1.5} gives "Axe up 20,-15". Rounding
    // rather than truncating absorbs the float error of the trip from world to screen and back,
    // and lets a test compare exact strings.
    void Note(const char* what, Vec3 p) {
        journal_->push_back(gameObject().name() + " " + what + " " +
                            std::to_string(int(std::lround(p.x * 10))) + "," +
                            std::to_string(int(std::lround(p.y * 10))));
    }
    Journal* journal_;
};

// 720 x 1280 screen; the camera shows 10 units of height around the origin (5.625 of width).
struct EngineInput : ::testing::Test, EngineTestScene {
    // These members initialise in declaration order: the scene comes from the base class and
    // already exists, and canvasObject has to stay above canvas, which is added to it.
    GameObject& camera = scene->CreateObject("Main Camera");
    GameObject& canvasObject = scene->CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    // orthographicSize is half the visible height, so one world unit covers 1280 / 10 = 128
    // pixels.
    EngineInput() { camera.AddComponent<Camera>().orthographicSize = 5; }

    // The order given here decides which of several overlapping objects takes a press. Component
    // defaults are kept for the collider's size and offset.
    GameObject& BoardObject(const std::string& name, Vec3 at, int order) {
        auto& o = scene->CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<BoxCollider2D>();
        o.AddComponent<SpriteRenderer>().sortingOrder = order;
        o.AddComponent<Draggable>(&journal);
        return o;
    }
    // Without a parent the button goes directly under the canvas. The anchored offset counts from
    // the parent's centre with y upwards, while screen y runs downwards: {0, -300} puts the centre
    // at screen y 640 + 300 = 940.
    Button& UiButton(const std::string& name, Vec2 anchored, Vec2 size,
                     GameObject* parent = nullptr) {
        auto& o = scene->CreateObject(name, parent ? parent : &canvasObject);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchoredPosition = anchored;
        rect.sizeDelta = size;
        auto& button = o.AddComponent<Button>();
        // The name is captured by value, because the reference parameter may be gone when the
        // click comes.
        button.onClick = [this, name] { journal.push_back(name + " click"); };
        return button;
    }
    // Needs a main camera in the scene. World {2, 2} lands on screen {360 + 256, 640 - 256} =
    // {616, 384}.
    Vec2 ScreenOf(Vec3 world) const { return scene->mainCamera()->WorldToScreen(world); }
};

TEST_F(EngineInput, CameraMapsTheScreenToTheBoardAndBack) {
    scene->Start();
    Camera& cam = *scene->mainCamera();
    // Half the width is 360 / 128 = 2.8125 units. Screen y 0 is the top edge, which is world y +5.
    const Vec3 topLeft = cam.ScreenToWorld({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, -2.8125f);
    EXPECT_FLOAT_EQ(topLeft.y, 5);
    EXPECT_EQ(cam.ScreenToWorld({360, 640}), (Vec3{0, 0, 0}));
    // Away from the origin, both conversions have to take the camera's position into account, or
    // the round trip would not return to the same pixel.
    camera.SetPosition({1, 2, -10});
    const Vec2 back = cam.WorldToScreen(cam.ScreenToWorld({100, 300}));
    EXPECT_FLOAT_EQ(back.x, 100);
    EXPECT_FLOAT_EQ(back.y, 300);
}

TEST_F(EngineInput, ColliderContainsScalesWithTheObjectAndItsOffset) {
    auto& axe = scene->CreateObject("Axe");
    axe.SetPosition({1, 1, 0});
    axe.SetLocalScale({2, 0.5f, 1});
    auto& box = axe.AddComponent<BoxCollider2D>();
    // Scaled by {2, 0.5}, the box is 2 x 1 in the world and its offset becomes 1, so it is centred
    // on {2, 1} and spans x 1..3 and y 0.5..1.5. The edges count as inside.
    box.size = {1, 2};
    box.offset = {0.5f, 0};
    EXPECT_TRUE(box.Contains({3, 1, 0}));
    EXPECT_FALSE(box.Contains({3.1f, 1, 0}));
    // This is the top left corner of the box; a z of 7 makes no difference.
    EXPECT_TRUE(box.Contains({1, 1.5f, 7}));
    EXPECT_FALSE(box.Contains({1, 1.6f, 0}));
}

TEST_F(EngineInput, UiRectanglesFollowAnchorsPivotScaleAndTheCanvasMatch) {
    auto& panel = scene->CreateObject("Panel", &canvasObject);
    auto& rect = panel.AddComponent<RectTransform>();
    // The panel stretches along the bottom edge of the canvas: 720 - 20 = 700 wide and 200 high.
    // Its pivot sits 10 units above the edge, so on screen it reaches from y 1070 down to 1270.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {-20, 200};
    rect.anchoredPosition = {0, 10};
    auto& icon = scene->CreateObject("Icon", &panel);
    icon.AddComponent<RectTransform>().anchoredPosition = {100, 0};  // 100 x 100 in the middle
    scene->Start();

    EXPECT_EQ(UiScreenRect(panel), (Rect{10, 1070, 700, 200}));
    EXPECT_EQ(UiScreenRect(icon), (Rect{410, 1120, 100, 100}));
    // The pivot stays at screen {360, 1270}, so the panel becomes 350 x 100 with its centre at y
    // 1220. The icon's offset of 100 shrinks to 50, which puts its centre at {410, 1220}.
    panel.SetLocalScale({0.5f, 0.5f, 1});  // shrinks about the bottom-centre pivot, children too
    EXPECT_EQ(UiScreenRect(panel), (Rect{185, 1170, 350, 100}));
    EXPECT_EQ(UiScreenRect(icon), (Rect{385, 1195, 50, 50}));

    panel.SetLocalScale({1, 1, 1});
    scene->SetScreen({1080, 1920});  // 1.5 times the reference
    EXPECT_EQ(UiScreenRect(icon), (Rect{615, 1680, 150, 150}));
    // The canvas is now 1440 units wide, so the panel's centre is at x 720, the icon's centre at
    // 820 and its left edge at 770.
    scene->SetScreen({1440, 1280});  // wide: fit height keeps canvas units at one pixel
    canvas.match = 1;
    EXPECT_EQ(UiScreenRect(icon), (Rect{770, 1120, 100, 100}));
    // An object without a RectTransform gets an empty rectangle.
    auto& outside = scene->CreateObject("NotUi");
    EXPECT_EQ(UiScreenRect(outside), Rect{});
}

TEST_F(EngineInput, AButtonOverAColliderTakesThePressAndHoldsThePointer) {
    // The axe lies at the screen centre, right under the button. The journal holds no line from
    // it, so neither the press nor the later drag reaches it, even while the pointer is off the
    // button.
    BoardObject("Axe", {0, 0, 0}, 20);
    UiButton("BuyBtn", {0, 0}, {200, 100});
    scene->Start();
    scene->PointerDown({360, 640});
    Frames(1);
    scene->PointerMove({360, 1000});
    Frames(1);
    scene->PointerMove({380, 650});
    Frames(1);
    scene->PointerUp({380, 650});
    Frames(1);
    EXPECT_EQ(journal, (Journal{"BuyBtn click"}));
}

// The button sits at screen (260..460, 590..690); a press on it fires only if released over it.
TEST_F(EngineInput, AButtonFiresOnReleaseOverItAndShowsItIsHeldMeanwhile) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // pointer path after the press at the centre
        Vec2 release;
        bool heldBeforeRelease;
        bool fires;
    };
    // Whether the button fires depends on the release point, not on the last move: in the last
    // case the button is still held, as no move came before the release, yet x 461 is one pixel
    // past its edge. The third case passes over the neighbour at y 900, which must not take over a
    // press begun elsewhere.
    const Case cases[] = {
        {"tap", {}, {360, 640}, true, true},
        {"slides inside", {{300, 600}}, {450, 680}, true, true},
        {"drags off and lets go", {{360, 900}}, {360, 1000}, false, false},
        {"drags off, comes back", {{700, 640}, {360, 640}}, {360, 640}, true, true},
        {"lets go just outside", {}, {461, 640}, true, false},
    };
    auto& button = UiButton("ShopBtn", {0, 0}, {200, 100});
    UiButton("Neighbour", {0, -300}, {200, 100});  // screen (260..460, 890..990)
    scene->Start();
    // The cases share one scene, so each also shows that the one before left no press behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        scene->PointerDown({360, 640});
        Frames(1);
        EXPECT_TRUE(button.held());
        EXPECT_TRUE(journal.empty()) << "a press alone must not fire";
        for (Vec2 at : c.moves) scene->PointerMove(at);
        Frames(1);
        EXPECT_EQ(button.held(), c.heldBeforeRelease);
        scene->PointerUp(c.release);
        Frames(1);
        EXPECT_FALSE(button.held());
        EXPECT_EQ(journal, c.fires ? Journal{"ShopBtn click"} : Journal{});
    }
}

TEST_F(EngineInput, AButtonHiddenWhileHeldNeitherFiresNorStaysPressed) {
    auto& button = UiButton("ShopBtn", {0, 0}, {200, 100});
    scene->Start();
    scene->PointerDown({360, 640});
    Frames(1);
    // The button disappears between press and release, with no frame in between. It is shown again
    // before the checks, so that a press remembered across the hiding would be noticed.
    button.gameObject().SetActive(false);
    scene->PointerUp({360, 640});
    Frames(1);
    button.gameObject().SetActive(true);
    EXPECT_FALSE(button.held());
    EXPECT_TRUE(journal.empty());
}

// The window paused or closed under the finger: the press is taken away, not completed.
TEST_F(EngineInput, ACancelledPointerDropsTheDraggedObjectButFiresNoHeldButton) {
    auto& button = UiButton("ShopBtn", {0, 0}, {200, 100});
    BoardObject("Axe", {2, 2, 0}, 20);
    scene->Start();
    scene->PointerDown({360, 640});
    Frames(1);
    scene->PointerCancel({360, 640});
    Frames(1);
    EXPECT_FALSE(button.held());
    EXPECT_TRUE(journal.empty());
    scene->PointerDown(ScreenOf({2, 2, 0}));
    Frames(1);
    scene->PointerCancel(ScreenOf({2, 2, 0}));
    Frames(1);
    // For a dragged object a cancel still sends OnPointerUp, so the object can finish its drag.
    // The drag line comes from the frame after the press, although the pointer has not moved.
    EXPECT_EQ(journal, (Journal{"Axe down 20,20", "Axe drag 20,20", "Axe up 20,20"}));
    EXPECT_EQ(scene->pointerTarget(), nullptr);
}

TEST_F(EngineInput, TopmostActiveInteractableButtonWins) {
    // All three buttons share a centre, and those made later lie on top. The locked one does not
    // block the press; it falls through to the button below.
    UiButton("Back", {0, 0}, {400, 400});
    auto& locked = UiButton("Locked", {0, 0}, {200, 200});
    auto& hidden = UiButton("Hidden", {0, 0}, {100, 100});
    locked.interactable = false;
    hidden.gameObject().SetActive(false);
    scene->Start();
    // Press and release arrive within the same frame and must still count as a click.
    scene->PointerDown({360, 640});
    scene->PointerUp({360, 640});
    Frames(1);
    hidden.gameObject().SetActive(true);
    scene->PointerDown({360, 640});
    scene->PointerUp({360, 640});
    Frames(1);
    EXPECT_EQ(journal, (Journal{"Back click", "Hidden click"}));
}

TEST_F(EngineInput, ThePressedBoardObjectIsTheOneDrawnOnTopAndItsDragFollowsThePointer) {
    BoardObject("Mat", {0, 0, 0}, 1);
    // The axe is neither the first nor the last object made, so only its sorting order of 21 can
    // make it the target.
    auto& axe = BoardObject("Axe", {0, 0, 0}, 21);
    BoardObject("Box", {0, 0, 0}, 2);
    scene->Start();
    scene->PointerDown(ScreenOf({0, 0, 0}));
    Frames(1);
    EXPECT_EQ(scene->pointerTarget(), &axe);
    scene->PointerMove(ScreenOf({1, 0.5f, 0}));
    Frames(1);
    scene->PointerMove(ScreenOf({2, -1, 0}));
    Frames(1);
    // The release point differs from the last move, which shows that OnPointerUp reports its own
    // position and that no extra drag is sent for it.
    scene->PointerUp(ScreenOf({2, -1.5f, 0}));
    Frames(2);
    EXPECT_EQ(journal, (Journal{"Axe down 0,0", "Axe drag 0,0", "Axe drag 10,5", "Axe drag 20,-10",
                                "Axe up 20,-15"}));
    EXPECT_EQ(scene->pointerTarget(), nullptr);
}

TEST_F(EngineInput, PressesMissEverythingOutsideAndDisabledColliders) {
    auto& axe = BoardObject("Axe", {0, 0, 0}, 20);
    // Only the collider is switched off; the object stays active and drawn, yet a press right on
    // it finds nothing.
    axe.GetComponent<BoxCollider2D>()->SetEnabled(false);
    scene->Start();
    scene->PointerDown(ScreenOf({0, 0, 0}));
    scene->PointerUp(ScreenOf({0, 0, 0}));
    scene->PointerDown(ScreenOf({2, 2, 0}));
    scene->PointerUp(ScreenOf({2, 2, 0}));
    Frames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EngineInput, ADraggedObjectDestroyedMidDragEndsTheDragQuietly) {
    auto& axe = BoardObject("Axe", {0, 0, 0}, 20);
    scene->Start();
    scene->PointerDown(ScreenOf({0, 0, 0}));
    Frames(1);
    // The frame after this frees the object while the pointer is still down. The release must then
    // reach nobody, so no "up" line appears.
    axe.Destroy();
    Frames(1);
    scene->PointerUp(ScreenOf({0, 0, 0}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"Axe down 0,0", "Axe drag 0,0"}));
}

TEST_F(EngineInput, PressButtonByNameRunsOnlyLiveInteractableButtons) {
    auto& buy = UiButton("BuyBtn", {0, 0}, {10, 10});
    auto& closeA = UiButton("CloseBtn", {0, 0}, {10, 10});
    // Both buttons share a name, so this one gets its own handler to show which of them ran.
    UiButton("CloseBtn", {0, 0}, {10, 10}).onClick = [this] { journal.push_back("second close"); };
    auto& empty = UiButton("Empty", {0, 0}, {10, 10});
    // A button without a handler counts as not pressed: PressButton answers false.
    empty.onClick = nullptr;
    scene->Start();
    closeA.gameObject().SetActive(false);
    EXPECT_TRUE(scene->PressButton("CloseBtn"));
    buy.interactable = false;
    EXPECT_FALSE(scene->PressButton("BuyBtn"));
    EXPECT_FALSE(scene->PressButton("Empty"));
    EXPECT_FALSE(scene->PressButton("Missing"));
    EXPECT_EQ(journal, (Journal{"second close"}));
}

// By operation the first live button wins, depth first; a refusing one is found but passed over
// when only a button that takes taps will do.
TEST_F(EngineInput, FindButtonByOperationSkipsHiddenAndOptionallyRefusingButtons) {
    auto& hidden = UiButton("ShopBtnA", {0, 0}, {10, 10});
    auto& locked = UiButton("ShopBtnB", {0, 0}, {10, 10});
    auto& live = UiButton("ShopBtnC", {0, 0}, {10, 10});
    auto& other = UiButton("CloseBtn", {0, 0}, {10, 10});
    for (Button* b : {&hidden, &locked, &live}) b->operation = "Shop.Buy";
    other.operation = "Shop.Close";
    scene->Start();
    hidden.gameObject().SetActive(false);
    locked.interactable = false;
    // Without the third argument the locked button is returned even though it would refuse a tap,
    // so a caller can tell that it exists.
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Shop.Buy"), &locked);
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Shop.Buy", true), &live);
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Shop.Close"), &other);
    // Hiding the canvas is enough: a button under an inactive ancestor is not live, although its
    // own object was never switched off.
    canvasObject.SetActive(false);
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Shop.Close"), nullptr);
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Shop"), nullptr);
}

// Both look-ups take the button a depth-first walk meets first, whatever order the buttons were
// made in: siblings in their order (which can change), a parent before its children; a button
// whose object is being destroyed, or that is not its object's first button, is never taken.
TEST_F(EngineInput, ButtonLookUpsFollowTheHierarchyNotTheCreationOrder) {
    auto& upper = scene->CreateObject("Upper", &canvasObject);
    auto& lower = scene->CreateObject("Lower", &canvasObject);
    // The buttons are made in the reverse of their order in the hierarchy, so a search by creation
    // order would pick the wrong one.
    auto& late = UiButton("CloseBtn", {0, 0}, {10, 10}, &lower);
    auto& early = UiButton("CloseBtn", {0, 0}, {10, 10}, &upper);
    auto& inner = UiButton("Inner", {0, 0}, {10, 10}, &late.gameObject());
    late.onClick = [this] { journal.push_back("late"); };
    early.onClick = [this] { journal.push_back("early"); };
    for (Button* b : {&late, &early, &inner}) b->operation = "Window.Close";
    scene->Start();
    EXPECT_TRUE(scene->PressButton("CloseBtn"));
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Window.Close"), &early);
    lower.SetAsFirstSibling();
    EXPECT_TRUE(scene->PressButton("CloseBtn"));
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Window.Close"), &late);
    late.SetEnabled(false);
    // The object's first button is disabled, and the second does not stand in for it. The walk
    // goes on to the child instead and finds inner.
    auto& second = late.gameObject().AddComponent<Button>();
    second.operation = "Window.Close";
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Window.Close"), &inner);
    // Inner becomes the last child of upper, behind early, so early is met first again.
    inner.gameObject().SetParent(&upper);
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Window.Close"), &early);
    // No frame runs after this: the look-ups must skip the whole subtree, early and inner, as soon
    // as it is marked. Under lower only the disabled button and the second one on its object
    // remain.
    upper.Destroy();
    EXPECT_EQ(FindActiveButtonByOperation(*scene, "Window.Close"), nullptr);
    EXPECT_FALSE(scene->PressButton("CloseBtn"));
    EXPECT_EQ(journal, (Journal{"early", "late"}));
}

}  // namespace
}  // namespace engine::test
