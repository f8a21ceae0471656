#pragma once
// One simulated player over days: the attentive autoplay plays each session of a profile on the
// memory store, with the headless advert stand-in (every video fills and is watched to its end),
// quits, and comes back at the next session's time, so everything that happens between sessions
// (offline earnings, the daily reward, boosts running out) happens as for a person. Progress is
// sampled at every full minute of play (sessions last whole minutes, so the last sample of a
// session is its end).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/balance/PlayProfile.h"

namespace Quillmoor::Zarvok {

struct ProgressSample {
    int day = 0;             // 0-based day of the run
    int session = 0;         // 0-based session of the run
    double wallHours = 0;    // since the first start
    double playedHours = 0;  // time in the game so far
    double coins = 0;
    double totalCoins = 0;
    double earningPerSecond = 0;  // the HUD's rate: board earnings times the coin multiplier
    int rubies = 0;
    int bestAxe = 0;  // highest axe level reached
    int playerLevel = 0;
    int mats = 0;
};

struct BalanceRunOptions {
    PlayProfile profile;
    std::uint64_t seed = 1;
    int days = 7;
    // Called as each day starts (1-based), for progress lines.
    std::function<void(int day)> onDay;
};

// The first start: 5 March 2026, 00:00 in the time base; session hours count from there.
inline constexpr double kBalanceFirstDay = 1772668800;

std::vector<ProgressSample> RunBalance(const BalanceRunOptions& options);
// One sample as a line of JSON, with the run's profile and seed.
std::string SampleAsJsonLine(const ProgressSample& sample, const std::string& profile,
                             std::uint64_t seed);

}  // namespace Quillmoor::Zarvok
