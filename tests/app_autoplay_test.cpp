// The autoplay players through the whole main scene: a quarter hour of the simple one from a
// first start reaches the fourth axe level and finishes the tutorial; the attentive one reaches
// level 10 within its first hour and keeps climbing where the simple one stops; two runs with the
// same seed and start time leave identical saves; a window that opens at start-up does not hold
// the simple one up; and a balance run repeats itself exactly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/AutoplayStrategy.h"
#include "app/HeadlessLoop.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "app/balance/BalanceRun.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok {
namespace {

constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00
constexpr double kQuarterHour = 900;

struct PlayedGame {
    std::string save;
    int moves = 0;
};

engine::HeadlessOptions Options() {
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    options.seed = 1;
    return options;
}

PlayedGame Play(const std::string& strategy, double seconds) {
    engine::HeadlessGame game(MainSceneBuilder({}), engine::MakeMemoryPreferences(), Options());
    const auto player = MakeAutoplay(strategy, game);
    const HeadlessRunReport report = RunHeadlessFor(game, seconds, player.get());
    game.Quit();
    return {DumpSaveAsJson(game.prefs()), report.moves};
}

PlayedGame PlayQuarterHour() { return Play("simple", kQuarterHour); }

int LastUnlock(const PlayedGame& played) {
    return nlohmann::json::parse(played.save).at("lastUnlock").get<int>();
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

TEST(AppAutoplay, TheAttentivePlayerReachesLevelTenInItsFirstHourWhereTheSimpleOneStalls) {
    const PlayedGame attentive = Play("player", 3600);
    const PlayedGame simple = Play("simple", 3600);
    EXPECT_GE(LastUnlock(attentive), 10) << attentive.save;
    EXPECT_GT(LastUnlock(attentive), LastUnlock(simple) + 3);
    EXPECT_EQ(attentive.save, Play("player", 3600).save);
}

TEST(AppAutoplay, TheSimplePlayerClaimsTheDailyRewardThatAGrownSaveOpensWith) {
    auto prefs = engine::MakeMemoryPreferences();
    prefs->SetInt("matCount", 16);
    prefs->SetInt("lastUnlock", 16);
    prefs->SetString("axesString", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
    engine::HeadlessGame game(MainSceneBuilder({}), std::move(prefs), Options());
    const auto player = MakeAutoplay("simple", game);
    ASSERT_TRUE(game.AdvanceUntil([] { return Popups::Get().IsOpen("DailyRewardManager"); }, 10));
    const HeadlessRunReport report = RunHeadlessFor(game, 60, player.get());
    EXPECT_FALSE(Popups::Get().IsOpen("DailyRewardManager"));
    EXPECT_GE(report.moves, 1);
    game.Quit();
}

TEST(AppAutoplay, ABalanceRunSamplesEveryMinuteOfPlayAndRepeatsItself) {
    BalanceRunOptions options;
    options.profile = *FindPlayProfile("idle");
    options.days = 2;
    options.seed = 3;
    std::vector<int> daysAnnounced;
    options.onDay = [&daysAnnounced](int day) { daysAnnounced.push_back(day); };
    const auto samples = RunBalance(options);
    // Two 2-minute sessions a day, one sample a minute.
    ASSERT_EQ(samples.size(), 8u);
    EXPECT_EQ(daysAnnounced, (std::vector<int>{1, 2}));
    EXPECT_EQ(samples.back().day, 1);
    EXPECT_EQ(samples.back().session, 3);
    EXPECT_DOUBLE_EQ(samples.back().playedHours, 8.0 / 60);
    EXPECT_DOUBLE_EQ(samples.back().wallHours, 24 + 21 + 2.0 / 60);
    // The game closed in between kept its progress: later sessions start where the last ended.
    EXPECT_GE(samples[4].totalCoins, samples[3].totalCoins);
    EXPECT_GT(samples.back().bestAxe, 1);
    std::vector<std::string> first, second;
    for (const auto& sample : samples) first.push_back(SampleAsJsonLine(sample, "idle", 3));
    for (const auto& sample : RunBalance(options))
        second.push_back(SampleAsJsonLine(sample, "idle", 3));
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace Quillmoor::Zarvok
