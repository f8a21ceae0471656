// Hierarchy and world transforms of scene objects.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestScene.h"

namespace engine::test {
namespace {

// Checks how objects place themselves in the world through their parents, how reparenting converts
// or keeps local values, and how lookups walk the tree. Most tests build a small hierarchy without
// starting the scene, since placement and lookups need no frames; the one about hooks starts it to
// have enabled components. Expected positions can be worked out by hand as parent position plus
// the rotated, scaled local position.
struct EngineTransform : ::testing::Test, EngineTestScene {};

// Compares within a tolerance, because rotation and division leave small float errors that an
// exact match would reject.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST_F(EngineTransform, WorldPlacementComposesTranslationRotationAndScale) {
    auto& board = scene->CreateObject("Board");
    board.SetLocalPosition({10, 0, 0});
    board.SetLocalRotation(90);
    board.SetLocalScale({2, 2, 1});
    auto& mat = scene->CreateObject("Mat", &board);
    mat.SetLocalPosition({1, 0, 0});
    mat.SetLocalScale({0.5f, 3, 1});
    // The local (1,0,0) is scaled by 2 to (2,0,0), turned by 90 degrees to (0,2,0), then moved by
    // the board's 10 along x.
    ExpectNear(mat.position(), {10, 2, 0});
    EXPECT_EQ(mat.lossyScale(), (Vec3{1, 6, 1}));
    EXPECT_EQ(mat.rotation(), 90);
    ExpectNear(mat.TransformPoint({1, 0, 0}), {10, 3, 0});
    ExpectNear(mat.InverseTransformPoint({10, 3, 0}), {1, 0, 0});
    mat.SetPosition({8, 0, 5});
    // The same steps backwards: (8,0,5) less the board's position is (-2,0,5), turned back it is
    // (0,2,5), and divided by the scale it is (0,1,5).
    ExpectNear(mat.localPosition(), {0, 1, 5});
    ExpectNear(mat.position(), {8, 0, 5});
}

TEST_F(EngineTransform, FlatZScaleDoesNotBreakTheInverse) {
    auto& axe = scene->CreateObject("Axe");
    axe.SetLocalScale({0.8f, 0.8f, 0});
    auto& half = scene->CreateObject("axe01", &axe);
    half.SetPosition({0.8f, 0, 3});
    // A z scale of 0 cannot be divided by, so local z becomes 0 and the requested 3 is lost, while
    // x still gives 0.8 / 0.8 = 1.
    ExpectNear(half.localPosition(), {1, 0, 0});
}

TEST_F(EngineTransform, ReparentKeepsWorldPlacementOrLocalValuesOnRequest) {
    auto& mat = scene->CreateObject("Mat");
    mat.SetLocalPosition({3, 4, 0});
    mat.SetLocalScale({2, 2, 1});
    auto& pool = scene->CreateObject("Pool");
    pool.SetLocalPosition({-1, -1, 0});
    auto& axe = scene->CreateObject("Axe", &pool);
    axe.SetLocalPosition({1, 1, 0});
    axe.SetParent(&mat);
    ExpectNear(axe.position(), {0, 0, 0});
    // World (0,0) seen from the mat is (0-3)/2 = -1.5 and (0-4)/2 = -2; the local scale drops to
    // 0.5 to keep the world scale at 1.
    ExpectNear(axe.localPosition(), {-1.5f, -2, 0});
    ExpectNear(axe.lossyScale(), {1, 1, 1});
    // With false the local values stay and the world placement moves instead: -1 - 1.5 = -2.5 and
    // -1 - 2 = -3.
    axe.SetParent(&pool, false);
    ExpectNear(axe.localPosition(), {-1.5f, -2, 0});
    ExpectNear(axe.localScale(), {0.5f, 0.5f, 1});
    axe.SetParent(nullptr);
    EXPECT_EQ(axe.parent(), nullptr);
    EXPECT_EQ(scene->rootCount(), 3u);
    ExpectNear(axe.position(), {-2.5f, -3, 0});
}

TEST_F(EngineTransform, RefusedParentsAreLoggedAndChangeNothing) {
    auto& a = scene->CreateObject("A");
    auto& b = scene->CreateObject("B", &a);
    EngineTestScene other;
    auto& foreign = other.scene->CreateObject("Foreign");
    // Three refusals: the object itself, its own child, which would close a loop, and an object of
    // another scene.
    for (GameObject* refused : {&a, &b, &foreign}) {
        a.SetParent(refused);
        EXPECT_EQ(a.parent(), nullptr);
    }
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST_F(EngineTransform, ReparentUnderAnInactiveParentRunsDisableHooks) {
    auto& closed = scene->CreateObject("ClosedWindow");
    closed.SetActive(false);
    auto& axe = scene->CreateObject("Axe");
    AddProbe(axe, "axe");
    scene->Start();
    journal.clear();
    axe.SetParent(&closed);
    // The axe's own flag never changes; its effective state does, through the new parent, and the
    // hook runs inside SetParent.
    EXPECT_EQ(journal, (Journal{"axe.OnDisable"}));
    axe.SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"axe.OnDisable", "axe.OnEnable"}));
}

TEST_F(EngineTransform, SiblingOrderAndLookupsByNameAndPath) {
    auto& holder = scene->CreateObject("Holder");
    auto& first = scene->CreateObject("First", &holder);
    auto& second = scene->CreateObject("Second", &holder);
    auto& leaf = scene->CreateObject("Leaf", &second);
    EXPECT_EQ(second.GetSiblingIndex(), 1);
    second.SetAsFirstSibling();
    EXPECT_EQ(holder.GetChild(0), &second);
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    // A negative index is clamped to the front rather than refused.
    first.SetSiblingIndex(-5);
    EXPECT_EQ(holder.GetChild(0), &first);
    first.SetAsLastSibling();
    EXPECT_EQ(holder.GetChild(1), &first);
    EXPECT_EQ(holder.GetChild(2), nullptr);
    EXPECT_EQ(holder.Find("Second"), &second);
    EXPECT_EQ(holder.Find("Leaf"), nullptr) << "direct children only";
    EXPECT_EQ(holder.FindPath("Second/Leaf"), &leaf);
    EXPECT_EQ(holder.FindPath("Second/Nothing"), nullptr);
    // An empty path finds nothing; it does not mean the object itself.
    EXPECT_EQ(holder.FindPath(""), nullptr);
    EXPECT_TRUE(leaf.IsDescendantOf(holder));
    EXPECT_FALSE(holder.IsDescendantOf(holder));
}

TEST_F(EngineTransform, ComponentsInChildrenHonourTheActiveFlagUnlessAskedNotTo) {
    auto& window = scene->CreateObject("Window");
    auto& row = scene->CreateObject("Row", &window);
    auto& hidden = scene->CreateObject("Hidden", &window);
    hidden.SetActive(false);
    auto& shown = AddProbe(row, "row");
    auto& secret = AddProbe(hidden, "hidden");
    std::vector<Probe*> found;
    window.GetComponentsInChildren(found);
    EXPECT_EQ(found, std::vector<Probe*>{&shown});
    found.clear();
    window.GetComponentsInChildren(found, true);
    EXPECT_EQ(found, (std::vector<Probe*>{&shown, &secret}));
    // The search begins with the object itself, so an inactive starting object hides even its own
    // component unless inactive ones are asked for.
    EXPECT_EQ(hidden.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Probe>(true), &secret);
}

}  // namespace
}  // namespace engine::test
