// The managers a built scene must hold are the ones its builder made: the check at start-up
// passes on the main scene and on the headless game's scene, and names a manager that goes or is
// displaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "app/StandInScene.h"
#include "platform/engine/RequiredManagers.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Names = std::vector<std::string>;

bool Holds(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class RequiredManagersSceneTest : public MainSceneTest {};

TEST_F(RequiredManagersSceneTest, TheMainSceneHoldsEveryManagerItsBuilderMade) {
    StartGame();
    game().RunFrames(120);
    const engine::RequiredManagers& required = scene().requiredManagers();
    EXPECT_EQ(required.Problems(), Names{});
    const Names names = required.Names();
    for (const char* core : {"ConfigManager", "GameDataManager", "Localization", "SoundManager",
                             "TipsManager", "Popups", "UIManager", "MainUIManager",
                             "AxeMatsManager", "GameObjectManager", "MissionManager"})
        EXPECT_TRUE(Holds(names, core)) << core;
    EXPECT_FALSE(Holds(names, "StandInAdverts"))
        << "the fixture's adverts are fakes, not a manager";
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "each manager is made once";
}

// The managers each builder made, read after a couple of seconds of play.
Names ManagersAfterPlay(const engine::HeadlessGame::SceneBuilder& build) {
    engine::HeadlessGame game(build, engine::MakeMemoryPreferences(), MainSceneOptions());
    game.RunFrames(120);
    EXPECT_EQ(game.scene().requiredManagers().Problems(), Names{});
    return game.scene().requiredManagers().Names();
}

// The headless game's scene is the main one on stand-ins: it must hold the same managers, and the
// stand-ins' own.
TEST(RequiredManagersStartTest, TheHeadlessSceneHoldsTheMainOnesAndItsStandIns) {
    engine::test::FakeOutsideServices outside;
    const Names main = ManagersAfterPlay(MainSceneBuilder(outside.services()));
    const Names headless =
        ManagersAfterPlay(StandInSceneBuilder(StandIns::Headless, {}, outside.services()));
    for (const std::string& name : main) EXPECT_TRUE(Holds(headless, name)) << name;
    Names extra;
    for (const std::string& name : headless)
        if (!Holds(main, name)) extra.push_back(name);
    std::sort(extra.begin(), extra.end());
    EXPECT_EQ(extra, (Names{"HouseVideo", "StandInAdverts", "StandInConsent"}));
}

// A manager taken out of the running scene is named by the check, with the object it was made on.
TEST_F(RequiredManagersSceneTest, AManagerTakenOutIsNamed) {
    for (const char* manager : {"ShareManager", "GuideManager"}) {
        SCOPED_TRACE(manager);
        StartGame();
        Object(manager).Destroy();
        game().RunFrames(1);
        EXPECT_EQ(scene().requiredManagers().Problems(),
                  Names{"Manager missing: " + std::string(manager) + " made on \"" + manager +
                        "\" is gone"});
    }
}

// A builder that lets a second window stack displace the first stops the game at start-up.
TEST(RequiredManagersStartTest, ABuilderThatDisplacesAManagerStopsTheGameNamingIt) {
    engine::test::FakeOutsideServices outside;
    const auto build = [&outside](engine::Scene& scene) {
        MainSceneBuilder(outside.services())(scene);
        scene.CreateObject("SecondStack").AddComponent<Popups>();
    };
    EXPECT_DEATH(engine::HeadlessGame(build, engine::MakeMemoryPreferences(), MainSceneOptions()),
                 "Manager displaced: Popups made on \"[A-Za-z]+\" is replaced by one on "
                 "\"SecondStack\"");
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
