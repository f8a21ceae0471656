// Life cycle of components: creation order, first frame, activation, late additions, clones and
// deferred destruction.
#include <gtest/gtest.h>

#include "EngineTestScene.h"

namespace engine::test {
namespace {

struct EngineLifecycle : ::testing::Test, EngineTestScene {};

TEST_F(EngineLifecycle, AwakeOfAllBeforeAnyStartAndStartBeforeFirstUpdate) {
    auto& a = scene->CreateObject("A");
    auto& b = scene->CreateObject("B", &a);
    AddProbe(a, "a");
    AddProbe(b, "b");
    EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";
    scene->Start();
    EXPECT_EQ(journal, (Journal{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    journal.clear();
    // Two frames show that Start runs once, and that all Starts of a frame come before its first
    // Update.
    Frames(2);
    EXPECT_EQ(journal,
              (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"}));
}

TEST_F(EngineLifecycle, InactiveObjectsAwakeButStartOnlyOnceActive) {
    auto& window = scene->CreateObject("Window");
    // Being inactive holds back OnEnable, Start and Update, but not Awake, which still runs when
    // the scene starts.
    window.SetActive(false);
    AddProbe(window, "w");
    scene->Start();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"w.Awake"}));
    journal.clear();
    window.SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"w.OnEnable", "w.Start", "w.Update"}));
}

TEST_F(EngineLifecycle, AncestorActivationRunsHooksOnlyWhereEffectiveStateChanges) {
    auto& root = scene->CreateObject("Root");
    auto& shown = scene->CreateObject("Shown", &root);
    auto& hidden = scene->CreateObject("Hidden", &root);
    hidden.SetActive(false);
    AddProbe(shown, "shown");
    AddProbe(hidden, "hidden");
    // This probe shares an object with an enabled one. Switching the root must not call its hooks,
    // because its own switch keeps it off whatever the ancestors do.
    auto& disabled = AddProbe(shown, "disabled");
    disabled.SetEnabled(false);
    scene->Start();
    journal.clear();

    root.SetActive(false);
    EXPECT_EQ(journal, (Journal{"shown.OnDisable"}));
    // Only the effective state follows the ancestor. The object's own switch stays on, which is
    // how it comes back when the root does.
    EXPECT_FALSE(shown.activeInHierarchy());
    EXPECT_TRUE(shown.activeSelf());
    root.SetActive(false);  // no change, no hooks
    root.SetActive(true);
    EXPECT_EQ(journal, (Journal{"shown.OnDisable", "shown.OnEnable"}));
    // Its object is active by now, so the hook runs at once, without waiting for a frame.
    disabled.SetEnabled(true);
    EXPECT_EQ(journal.back(), "disabled.OnEnable");
}

TEST_F(EngineLifecycle, ComponentAddedLaterAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto& object = scene->CreateObject("Late");
    scene->Start();
    Frames(1);
    // The scene is already running, so Awake and OnEnable run inside this call; Start is left for
    // the next frame.
    AddProbe(object, "late");
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

// Spawns a probe-carrying object from its own Update, once.
class Spawner : public Behaviour<Spawner> {
public:
    explicit Spawner(Journal* journal) : journal_(journal) {}
    void Update() override {
        if (spawned_) return;
        spawned_ = true;
        // Awake and OnEnable of the new probe run inside this call, in the middle of the update
        // pass.
        gameObject().scene().CreateObject("Spawned").AddComponent<Probe>(journal_, "spawned");
    }

private:
    Journal* journal_;
    bool spawned_ = false;
};

TEST_F(EngineLifecycle, ObjectsCreatedDuringTheUpdatePassWaitForTheNextFrame) {
    scene->CreateObject("Spawner").AddComponent<Spawner>(&journal);
    scene->Start();
    Frames(1);
    // Neither Start nor Update shows up here: the new object takes no part in the frame that
    // created it.
    EXPECT_EQ(journal, (Journal{"spawned.Awake", "spawned.OnEnable"}));
    Frames(1);
    // The filter "spawned.S" lets only Start through, as no other hook of the probe begins with S.
    EXPECT_EQ(Only(journal, "spawned.S"), (Journal{"spawned.Start"}));
    EXPECT_EQ(Only(journal, "spawned.Update").size(), 1u);
}

// Destroys its own object from Update; counts how often it was updated in a counter that
// outlives it.
class SelfDestroyer : public Behaviour<SelfDestroyer> {
public:
    explicit SelfDestroyer(int* updates) : updates_(updates) {}
    void Update() override {
        ++*updates_;
        // This only marks the object and its children. The component stays valid until the safe
        // point, so Update can return normally.
        gameObject().Destroy();
    }

private:
    int* updates_;
};

TEST_F(EngineLifecycle, DestroyDuringUpdateIsDeferredToTheSafePoint) {
    auto& doomed = scene->CreateObject("Doomed");
    auto& child = scene->CreateObject("Child", &doomed);
    int updates = 0;
    doomed.AddComponent<SelfDestroyer>(&updates);
    AddProbe(child, "child");
    auto& neighbour = scene->CreateObject("Neighbour");
    AddProbe(neighbour, "next");
    scene->Start();
    journal.clear();
    EXPECT_EQ(scene->ObjectCount(), 3u);
    Frames(1);
    EXPECT_EQ(updates, 1);
    // The child was already marked when its turn came, so it was skipped; then it was torn down.
    EXPECT_EQ(Only(journal, "child"),
              (Journal{"child.Start", "child.OnDisable", "child.OnDestroy"}));
    // The neighbour comes after the destroyed object and must still get its turn in the same pass.
    EXPECT_EQ(Only(journal, "next.Update"), (Journal{"next.Update"}));
    EXPECT_EQ(scene->ObjectCount(), 1u);
    EXPECT_EQ(scene->FindIncludingInactive("Doomed"), nullptr);
    // Another frame must find nothing left to tear down, and must leave the neighbour alone.
    Frames(1);
    EXPECT_EQ(scene->ObjectCount(), 1u);
}

// Refers to a child of its object and to an object outside the copied subtree.
class Holder : public Behaviour<Holder> {
public:
    GameObject* part = nullptr;
    GameObject* manager = nullptr;
    Holder* self = nullptr;
    // Runs on the copy, whose fields still point where the template's did. Remap changes a pointer
    // in place, for objects and components alike, while Map returns the result. A target outside
    // the copied subtree has no counterpart and comes back unchanged, so manager stays shared.
    void OnCloned(const CloneMap& map) override {
        map.Remap(part);
        manager = map.Map(manager);
        map.Remap(self);
    }
};

TEST_F(EngineLifecycle, CloneRepointsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    auto& manager = scene->CreateObject("Manager");
    auto& templ = scene->CreateObject("Axe");
    templ.SetTag("Axe");
    templ.SetLocalPosition({1, 2, 0});
    auto& half = scene->CreateObject("axe01", &templ);
    auto& holder = templ.AddComponent<Holder>();
    holder.part = &half;
    holder.manager = &manager;
    holder.self = &holder;
    scene->Start();

    auto& pool = scene->CreateObject("Pool");
    // The copy keeps its local position under the new parent, along with its name and tag.
    auto& copy = scene->Instantiate(templ, &pool);
    auto* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy.parent(), &pool);
    EXPECT_EQ(copy.name(), "Axe");
    EXPECT_TRUE(copy.CompareTag("Axe"));
    EXPECT_EQ(copy.localPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(copied->part, copy.Find("axe01"));
    EXPECT_NE(copied->part, &half);
    EXPECT_EQ(copied->manager, &manager);
    EXPECT_EQ(copied->self, copied);
    EXPECT_EQ(holder.part, &half) << "the template is untouched";
}

TEST_F(EngineLifecycle, CloneOfAnInactiveTemplateStaysInactiveUntilShown) {
    auto& templ = scene->CreateObject("Template");
    templ.SetActive(false);
    AddProbe(templ, "t");
    scene->Start();
    journal.clear();

    // The copy takes over the template's switched-off state, but its Awake runs at once. The
    // template itself stays inactive throughout, so every journal line after the clear belongs to
    // the copy.
    auto& copy = scene->Instantiate(templ);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(journal, (Journal{"t.Awake"}));
    copy.SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"t.Awake", "t.OnEnable", "t.Start", "t.Update"}));
}

TEST_F(EngineLifecycle, FindsByNameAndTagAndPauseAndQuitReachActiveComponents) {
    auto& shown = scene->CreateObject("Coin");
    shown.SetTag("CoinsAni");
    auto& hidden = scene->CreateObject("Coin");
    hidden.SetTag("CoinsAni");
    hidden.SetActive(false);
    AddProbe(shown, "shown");
    AddProbe(hidden, "hidden");
    scene->Start();
    EXPECT_EQ(scene->Find("Coin"), &shown);
    // The two objects swap states, so from here on the variable names say the opposite of what is
    // active.
    hidden.SetActive(true);
    shown.SetActive(false);
    EXPECT_EQ(scene->Find("Coin"), &hidden);
    // With inactive objects included, the one made first wins again, although it is switched off.
    EXPECT_EQ(scene->FindIncludingInactive("Coin"), &shown);
    EXPECT_EQ(scene->FindAllWithTag("CoinsAni"), std::vector<GameObject*>{&hidden});
    journal.clear();
    // The three calls reach components directly, with no frame in between, and skip the object
    // that is inactive now.
    scene->ApplicationPause(true);
    scene->ApplicationPause(false);
    scene->ApplicationQuit();
    EXPECT_EQ(journal, (Journal{"hidden.Pause", "hidden.Resume", "hidden.Quit"}));
}

TEST_F(EngineLifecycle, PostedWorkRunsAtTheStartOfTheNextFrameBeforeUpdates) {
    AddProbe(scene->CreateObject("P"), "p");
    scene->Start();
    // Posted after the scene has started but before its first frame, so the work runs even ahead
    // of the probe's Start.
    scene->Post([this] { journal.push_back("posted"); });
    EXPECT_EQ(Only(journal, "posted").size(), 0u);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "posted", "p.Start", "p.Update"}));
}

TEST_F(EngineLifecycle, ClosingTheSceneDisablesAndDestroysEverything) {
    AddProbe(scene->CreateObject("A"), "a");
    scene->Start();
    journal.clear();
    // The journal belongs to the fixture, not to the scene, so it can still be read once the scene
    // is gone. No frame is needed for the closing hooks to run.
    scene.reset();
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
}  // namespace engine::test
