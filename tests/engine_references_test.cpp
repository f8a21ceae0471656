// The start-up check of the builder's references: every reference a component requires and the
// builder left unset is named in one log line before the first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestScene.h"
#include "platform/engine/References.h"

namespace engine::test {
namespace {

class Window : public Behaviour<Window> {
public:
    GameObject* UIObj = nullptr;
    GameObject* closeBtn = nullptr;
    std::vector<GameObject*> rows;
    // The strings are the names that appear in the log, so they should match the fields.
    // RequireEach checks every element and reports the index of an empty one, as in rows[1]; an
    // empty list has nothing to report.
    void RequiredReferences(References& refs) const override {
        refs.Require("UIObj", UIObj);
        refs.Require("closeBtn", closeBtn);
        refs.RequireEach("rows", rows);
    }
};

struct ReferenceCheck : ::testing::Test, EngineTestScene {};

TEST_F(ReferenceCheck, EveryUnsetReferenceIsLoggedOnceBeforeTheFirstFrame) {
    GameObject& root = scene->CreateObject("Shop");
    auto& window = root.AddComponent<Window>();
    window.UIObj = &root;
    // Only the middle row is unset, so one line is expected for it and one for closeBtn, in the
    // order of the Require calls.
    window.rows = {&root, nullptr, &root};
    scene->Start();
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "Scene check: Window on \"Shop\" has no closeBtn",
                                "Scene check: Window on \"Shop\" has no rows[1]",
                            }));
    Frames(2);
    EXPECT_EQ(log.errors().size(), 2u) << "checked once, at the start";
}

TEST_F(ReferenceCheck, AWiredSceneAndComponentsWithoutRequirementsPass) {
    GameObject& root = scene->CreateObject("Shop");
    auto& window = root.AddComponent<Window>();
    // One object may serve several references; only null counts as unset.
    window.UIObj = window.closeBtn = &root;
    AddProbe(scene->CreateObject("Other"), "other");
    // The check can be asked for directly, before the scene starts. It looks afresh on each call,
    // so clearing closeBtn below shows up at once.
    EXPECT_TRUE(scene->UnsetReferences().empty());
    window.closeBtn = nullptr;
    EXPECT_EQ(scene->UnsetReferences().size(), 1u);
}

}  // namespace
}  // namespace engine::test
