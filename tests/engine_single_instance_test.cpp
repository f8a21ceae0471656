// Single-instance managers: reachable from every Awake of their batch, gone after destruction,
// and a newer manager is not unhooked when an older one leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestScene.h"
#include "platform/engine/RequiredManagers.h"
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

// Notes from its OnDestroy whether the registry was still reachable.
class ClosingClient : public Behaviour<ClosingClient> {
public:
    explicit ClosingClient(Journal* journal) : journal_(journal) {}
    void OnDestroy() override {
        journal_->push_back(Registry::instance != nullptr ? "reached" : "lost");
    }

private:
    Journal* journal_;
};

// Every closing hook reaches every manager destroyed with it, whichever was made first: a client
// unhooking from a manager never finds it already gone.
TEST_F(SingleInstanceTest, ClosingHooksStillReachAManagerDestroyedWithThem) {
    for (const bool wholeScene : {false, true}) {
        SCOPED_TRACE(wholeScene ? "the scene closes" : "the object is destroyed");
        scene = std::make_unique<Scene>(Services{.log = &log, .audio = &audio});
        journal.clear();
        auto& board = scene->CreateObject("Board");
        board.AddComponent<Registry>(&journal);
        auto& client = scene->CreateObject("Client");
        client.SetParent(&board);
        client.AddComponent<ClosingClient>(&journal);
        scene->Start();
        if (wholeScene) {
            scene.reset();
        } else {
            board.Destroy();
            Frames(1);
        }
        EXPECT_EQ(Only(journal, "reached"), (Journal{"reached"}));
        EXPECT_EQ(Registry::instance, nullptr);
    }
}

class Ledger : public SingleInstance<Ledger> {};

TEST_F(SingleInstanceTest, GetReachesTheManagerAndStopsTheGameNamingOneThatIsMissing) {
    auto& ledger = scene->CreateObject("Ledger").AddComponent<Ledger>();
    scene->Start();
    EXPECT_EQ(&Ledger::Get(), &ledger);
    EXPECT_EQ(Ledger::Find(), &ledger);
    scene.reset();
    EXPECT_EQ(Ledger::Find(), nullptr) << "the optional form answers null";
    EXPECT_DEATH(Ledger::Get(), "Manager missing: Ledger was reached, but this scene has none");
}

// What the check says about a manager the builder made, by what became of it after the build.
struct ManagerFate {
    const char* name;
    std::function<void(EngineTestScene&, GameObject& made)> after;
    std::vector<std::string> problems;
};

class RequiredManagersTest : public ::testing::TestWithParam<ManagerFate>, public EngineTestScene {
protected:
    void TearDown() override { scene.reset(); }
};

TEST_P(RequiredManagersTest, TheCheckNamesEachManagerThatIsNotTheOneMade) {
    auto& made = scene->CreateObject("Books");
    AddManager<Ledger>(made);
    AddManager<Registry>(scene->CreateObject("Registry"), &journal);
    scene->Start();
    GetParam().after(*this, made);
    EXPECT_EQ(scene->requiredManagers().Names(), (std::vector<std::string>{"Ledger", "Registry"}));
    EXPECT_EQ(scene->requiredManagers().Problems(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Fates, RequiredManagersTest,
    ::testing::Values(ManagerFate{"Kept", [](EngineTestScene&, GameObject&) {}, {}},
                      ManagerFate{"Destroyed",
                                  [](EngineTestScene& world, GameObject& made) {
                                      made.Destroy();
                                      world.Frames(1);
                                  },
                                  {"Manager missing: Ledger made on \"Books\" is gone"}},
                      ManagerFate{
                          "Displaced",
                          [](EngineTestScene& world, GameObject&) {
                              world.scene->CreateObject("MoreBooks").AddComponent<Ledger>();
                          },
                          {"Manager displaced: Ledger made on \"Books\" is replaced by one on "
                           "\"MoreBooks\""}}),
    [](const auto& info) { return std::string(info.param.name); });

// A builder whose manager is displaced before the first frame: the game stops at start-up, named,
// instead of running on with the wrong one.
TEST_F(SingleInstanceTest, AStartWithAManagerDisplacedStopsTheGameNamingIt) {
    AddManager<Ledger>(scene->CreateObject("Books"));
    scene->CreateObject("MoreBooks").AddComponent<Ledger>();
    EXPECT_DEATH(scene->Start(),
                 "Manager displaced: Ledger made on \"Books\" is replaced by one on \"MoreBooks\"");
}

}  // namespace
}  // namespace engine::test
