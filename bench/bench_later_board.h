#pragma once
// The later board the benchmarks play: 16 mats, each with an earning axe (levels 1 to 16, so a
// "+coins" popup rises over every axe every 0.71 s), a speed boost running (the boost particles
// play on every axe), with the tutorial, the day's reward and the rate prompt done so that no
// window covers the main screen.
#include <string>

#include "platform/engine/Preferences.h"

namespace zarvok_bench {

inline constexpr double kBoardStart = 1772704800;  // 2026-03-05 10:00:00
inline constexpr int kBoardAxes = 16;
inline constexpr double kFrameBudgetMs = 1000.0 / 60;

inline void FillLaterBoard(engine::Preferences& store) {
    std::string axes, boxes;
    for (int level = 1; level <= kBoardAxes; ++level) {
        axes += (level > 1 ? "," : "") + std::to_string(level);
        boxes += level > 1 ? ",0" : "0";
    }
    store.SetInt("matCount", kBoardAxes);
    store.SetString("axesString", axes);
    store.SetString("axeBoxString", boxes);
    store.SetInt("lastUnlock", kBoardAxes);
    store.SetInt("playerLevel", 12);
    store.SetInt("guide", 5);
    store.SetString("coins", "250000000");
    store.SetString("speedUpSec", "3600");
    store.SetString("leavingTime", std::to_string(kBoardStart));
    store.SetString("dailyRewardTime", "3_5");
    store.SetInt("dailyRewardCount", 1);
    store.SetInt("firstLoad", 1);
    store.SetInt("AutoShowRate", 1);  // the rate prompt, due past the tenth level, was answered
    store.Flush();
}

}  // namespace zarvok_bench
