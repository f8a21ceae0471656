// The executable's analytics: a scripted first session leaves its events, in the order they
// happened, as JSON lines in the data folder and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_run_game.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform_temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Whether `wanted` appears in `names` in this order (other events may stand between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    auto at = names.begin();
    for (const std::string& name : wanted) {
        at = std::find(at, names.end(), name);
        if (at == names.end()) return false;
        ++at;
    }
    return true;
}

TEST(AnalyticsEvents, AScriptedFirstSessionLeavesItsEventsInOrderInTheDataFolder) {
    zarvok_test::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path script =
        fs::path(ZARVOK_SOURCE_ASSETS).parent_path() / "tests/scripts/first_session_events.script";
    const auto run = zarvok_test::RunGame(
        {"--headless", "--data-dir", data.string(), "--script", script.string()}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::ifstream in(data / engine::JsonLinesAnalytics::kFileName);
    ASSERT_TRUE(in) << "no events file";
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        EXPECT_EQ(event.value("parameter", ""), event.value("name", "")) << line;
        EXPECT_EQ(event.value("value", 0.0), 1.0) << line;
        names.push_back(event.value("name", ""));
    }
    const std::vector<std::string> milestones = {
        "firstLoad10", "firstLoad20", "firstLoad25", "firstLoad30", "firstLoad35",
        "firstLoad50", "firstLoad60", "firstLoad65", "firstLoad70", "firstLoad80",
        "firstLoad85", "firstLoad90", "firstLoad95", "firstLoad100"};
    ASSERT_GE(names.size(), milestones.size());
    EXPECT_TRUE(std::equal(milestones.begin(), milestones.end(), names.begin()));
    // Merge names the level of the two axes merged (0 for the first), so the second new level
    // is Merge1.
    std::vector<std::string> wanted = milestones;
    wanted.insert(wanted.end(), {"UseCoins", "Merge0", "UseCoins", "Merge1"});
    EXPECT_TRUE(InOrder(names, wanted)) << ::testing::PrintToString(names);
    EXPECT_EQ(std::count(names.begin(), names.end(), "MergeMax"), 0);
}

}  // namespace
