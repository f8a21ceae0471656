// The autoplay player through the whole main scene: a quarter hour of play from a first start
// reaches the fourth axe level and finishes the tutorial, and two runs with the same seed and
// start time leave identical saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/HeadlessLoop.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "platform/HeadlessGame.h"
#include "platform/Preferences.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00
constexpr double kQuarterHour = 900;

struct PlayedGame {
    std::string save;
    int moves = 0;
};

PlayedGame PlayQuarterHour() {
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    options.seed = 1;
    engine::HeadlessGame game(MainSceneBuilder({}), engine::MakeMemoryPreferences(), options);
    Autoplay player(game);
    const HeadlessRunReport report = RunHeadlessFor(game, kQuarterHour, &player);
    game.Quit();
    return {DumpSaveAsJson(game.prefs()), report.moves};
}

TEST(AppAutoplay, AQuarterHourReachesLevelFourAndEndsTheTutorial) {
    const PlayedGame played = PlayQuarterHour();
    const auto save = nlohmann::json::parse(played.save);
    EXPECT_GT(played.moves, 10);
    EXPECT_GE(save.at("lastUnlock").get<int>(), 4);
    EXPECT_EQ(save.at("guide").get<int>(), 5);
    EXPECT_GT(std::stod(save.at("total_coins").get<std::string>()), 0);
    const std::string axes = save.at("axesString");
    EXPECT_NE(axes.find_first_not_of("0,"), std::string::npos) << axes;
}

TEST(AppAutoplay, SameSeedAndStartGiveTheSameSave) {
    EXPECT_EQ(PlayQuarterHour().save, PlayQuarterHour().save);
}

}  // namespace
}  // namespace Quillmoor::Zarvok
