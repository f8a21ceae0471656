// Windows register themselves from their own builder files, which nothing else in the game refers
// to. This test program links the game as a library, as the executable does, so the registrations
// being here shows that the linker kept them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "app/UiSceneParts.h"
#include "app/WindowRegistry.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok::test {
namespace {

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const RegisteredWindow& window : RegisteredWindows()) names.push_back(window.className);
    return names;
}

TEST(AppWindowRegistry, TheGamesWindowsAreRegisteredInTheirBuildOrder) {
    // A window added later may take any place among these.
    const std::vector<std::string> inOrder{
        "UnlockNewAxeWindow", "AxeShopManager", "LevelUpBonus",        "PlayerInfo",
        "SpeedUpManager",     "OfflineEarning", "GetVideoRewardAnime", "ExtraBoxManager",
        "BounsManager",       "MissionManager", "MissionRewardAnime",  "DailyRewardManager",
        "SettingManager",     "TransManager",   "RateUsManger",        "LinkManager"};
    const std::vector<std::string> registered = RegisteredNames();
    auto at = registered.begin();
    for (const std::string& name : inOrder) {
        at = std::find(at, registered.end(), name);
        ASSERT_NE(at, registered.end())
            << name << " is missing, or registered before the one above";
    }
}

TEST(AppWindowRegistry, EveryClassIsRegisteredOnce) {
    std::vector<std::string> names = RegisteredNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

class AppRegisteredWindows : public MainSceneTest {};

// Each registered builder made the window of its class: a holder of that name on the windows'
// layer, in build order, with the window's stack entry under the same class.
TEST_F(AppRegisteredWindows, StandOnTheWindowsLayerUnderTheirClassNamesInBuildOrder) {
    StartGame(TakeTodaysDailyReward);
    const engine::GameObject& layer = ui::LayerRoot(scene(), ui::Layer::Windows);
    int lastPlace = -1;
    for (const std::string& name : RegisteredNames()) {
        SCOPED_TRACE(name);
        const engine::GameObject& holder = Object(name);
        EXPECT_EQ(holder.parent(), &layer);
        EXPECT_GT(holder.GetSiblingIndex(), lastPlace);
        lastPlace = holder.GetSiblingIndex();
        const engine::GameObject* root = holder.childCount() > 0 ? holder.GetChild(0) : nullptr;
        ASSERT_NE(root, nullptr);
        const auto* popup = root->GetComponent<Popup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->windowClass, name);
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
