// Single-instance managers: reachable from every Awake of their batch, gone after destruction,
// and a newer manager is not unhooked when an older one leaves.
#include <gtest/gtest.h>

#include "EngineTestScene.h"
#include "platform/engine/SingleInstance.h"
#include "platform/text/Localization.h"

namespace engine::test {
namespace {

class Registry : public SingleInstance<Registry> {
public:
    explicit Registry(Journal* journal) : journal_(journal) {}
    void Awake() override { journal_->push_back(instance == this ? "registered" : "missing"); }
    void OnDestroy() override {
        journal_->push_back(instance == this ? "still registered" : "gone");
    }

private:
    Journal* journal_;
};

// Looks the registry up from its own Awake, as managers of one batch do with each other.
class Client : public Behaviour<Client> {
public:
    void Awake() override { found = Registry::instance; }
    Registry* found = nullptr;
};

struct SingleInstanceTest : ::testing::Test, EngineTestScene {
    void TearDown() override { scene.reset(); }
};

TEST_F(SingleInstanceTest, RegisteredBeforeAnyAwakeOfTheBatchAndClearedAfterOnDestroy) {
    auto& clientObject = scene->CreateObject("Client");
    auto& client = clientObject.AddComponent<Client>();
    auto& object = scene->CreateObject("Registry");
    auto& registry = object.AddComponent<Registry>(&journal);
    EXPECT_EQ(Registry::instance, nullptr) << "nothing registers before the scene creates it";
    scene->Start();
    EXPECT_EQ(client.found, &registry) << "an earlier Awake of the batch already finds it";
    object.Destroy();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"registered", "still registered"}));
    EXPECT_EQ(Registry::instance, nullptr);
}

TEST_F(SingleInstanceTest, AnOlderInstanceLeavingKeepsTheNewerOne) {
    auto& older = scene->CreateObject("Older");
    older.AddComponent<Registry>(&journal);
    scene->Start();
    auto& newer = scene->CreateObject("Newer").AddComponent<Registry>(&journal);
    EXPECT_EQ(Registry::instance, &newer);
    older.Destroy();
    Frames(1);
    EXPECT_EQ(Registry::instance, &newer);
    scene.reset();
    EXPECT_EQ(Registry::instance, nullptr) << "a closing scene unhooks what it registered";
}

// The localization service is the exception: the first one stays and a second is refused.
TEST_F(SingleInstanceTest, ASecondLocalizationServiceIsRefusedAndTheFirstStays) {
    auto& first = scene->CreateObject("Texts").AddComponent<Localization>();
    scene->Start();
    scene->CreateObject("MoreTexts").AddComponent<Localization>();
    EXPECT_EQ(Localization::instance, &first);
    ASSERT_FALSE(log.errors().empty());  // this scene has no language files either
    EXPECT_EQ(log.errors().back(), "Localization: a second service on \"MoreTexts\" is ignored");
    EXPECT_TRUE(first.IsInitialized());
}

}  // namespace
}  // namespace engine::test
