// Change signals: listeners in order, bound to the life of their component, safe to change
// while a raise runs.
#include <gtest/gtest.h>

#include <string>

#include "EngineTestScene.h"
#include "platform/engine/Signal.h"

namespace engine::test {
namespace {

// A component that raises a signal of its own, as a manager does.
class Emitter : public Behaviour<Emitter> {
public:
    Signal<int> changed;
};

struct EngineSignal : ::testing::Test, EngineTestScene {
    Signal<int> changed;
    Journal heard;

    Probe& Listener(const std::string& name) {
        auto& object = scene->CreateObject(name);
        Probe& probe = AddProbe(object, name);
        changed.Subscribe(probe,
                          [this, name](int v) { heard.push_back(name + std::to_string(v)); });
        return probe;
    }
};

TEST_F(EngineSignal, ListenersHearEveryRaiseInTheOrderTheySubscribed) {
    Listener("a");
    Listener("b");
    scene->Start();
    changed.Raise(1);
    changed.Raise(2);
    EXPECT_EQ(heard, (Journal{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(changed.listenerCount(), 2u);
}

TEST_F(EngineSignal, ADestroyedListenerIsNeverCalledAgainNorAfterItsObjectIsFreed) {
    Probe& gone = Listener("gone");
    Listener("kept");
    scene->Start();
    gone.gameObject().Destroy();  // destroyed at once, freed at the frame's end
    changed.Raise(1);
    Frames(2);
    changed.Raise(2);
    EXPECT_EQ(heard, (Journal{"kept1", "kept2"}));
    EXPECT_EQ(changed.listenerCount(), 1u);
}

TEST_F(EngineSignal, AClonedListenerLivesOnItsOwnLife) {
    auto& original = scene->CreateObject("original");
    Probe& probe = AddProbe(original, "original");
    scene->Start();
    // The original is watched before it is copied: the copy must not share its life.
    changed.Subscribe(probe, [this](int v) { heard.push_back("original" + std::to_string(v)); });
    auto& copy = scene->Instantiate(original);
    Probe* cloned = copy.GetComponent<Probe>();
    ASSERT_NE(cloned, nullptr);
    changed.Subscribe(*cloned, [this](int v) { heard.push_back("copy" + std::to_string(v)); });
    original.Destroy();
    Frames(1);
    changed.Raise(7);
    EXPECT_EQ(heard, (Journal{"copy7"}));
}

TEST_F(EngineSignal, ACloneOfARaiserStartsWithoutTheListenersOfItsOriginal) {
    auto& original = scene->CreateObject("raiser");
    Emitter& raiser = original.AddComponent<Emitter>();
    raiser.changed.Subscribe(raiser,
                             [this](int v) { heard.push_back("heard" + std::to_string(v)); });
    scene->Start();
    Emitter* copy = scene->Instantiate(original).GetComponent<Emitter>();
    ASSERT_NE(copy, nullptr);
    copy->changed.Raise(1);
    EXPECT_EQ(copy->changed.listenerCount(), 0u);
    EXPECT_TRUE(heard.empty());
    raiser.changed.Raise(2);
    EXPECT_EQ(heard, (Journal{"heard2"}));
}

TEST_F(EngineSignal, SubscribingOrRaisingInsideARaiseIsSafe) {
    Probe& a = Listener("a");
    scene->Start();
    bool once = true;
    changed.Subscribe(a, [&](int v) {
        if (!std::exchange(once, false)) return;
        Listener("late");          // hears only the next raise
        changed.Raise(v + 10);     // runs to its end first
        a.gameObject().Destroy();  // a still hears nothing more
    });
    changed.Raise(1);
    changed.Raise(2);
    EXPECT_EQ(heard, (Journal{"a1", "a11", "late11", "late2"}));
}

TEST_F(EngineSignal, AnEmptyListenerIsIgnored) {
    auto& object = scene->CreateObject("o");
    changed.Subscribe(AddProbe(object, "o"), {});
    changed.Raise(1);
    EXPECT_EQ(changed.listenerCount(), 0u);
}

}  // namespace
}  // namespace engine::test
