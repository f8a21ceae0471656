// A whole session on a save made of the input: the main scene starts on a memory store holding
// the keys the input picks, a simple player plays a few seconds, the game quits (which saves) and
// starts again on what it saved. The board must keep its shape throughout and the second start
// must read back exactly what the first one saved. A save that names levels the tables lack is
// not played at all, and must come out of the session as it went in (but for the language the
// start chose, which every start stores).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/Autoplay.h"
#include "app/HeadlessLoop.h"
#include "app/MainScene.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"
#include "platform/store/PreferenceEntries.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"
#include "state/NumberText.h"

using namespace Quillmoor::Zarvok;

namespace {

constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00
constexpr double kPlaySeconds = 3;

// Every key the game keeps; each may come with either kind of value, as a damaged save could.
constexpr const char* kKeys[] = {"guide",
                                 "matCount",
                                 "rubies",
                                 "coins",
                                 "total_coins",
                                 "axesString",
                                 "axeBoxString",
                                 "coinsPriceString",
                                 "rubiesPriceString",
                                 "lastUnlock",
                                 "shopBuffLv",
                                 "playerLevel",
                                 "levelExp",
                                 "levelTargetExp",
                                 "speedUpSec",
                                 "leavingTime",
                                 "extraBoxExpString",
                                 "expLevel",
                                 "expHave",
                                 "bounsCount",
                                 "lastDay",
                                 "rubiesSpeedCount",
                                 "dailyRewardTime",
                                 "dailyRewardCount",
                                 "levelGiftClaimed",
                                 "Sound",
                                 "Music",
                                 "firstLoad",
                                 "BounsAutoShow",
                                 "AutoShowRate",
                                 "missionNum0",
                                 "missionLv0",
                                 "missionRLv0",
                                 "missionNum3",
                                 "missionLv6"};

void FillStore(FuzzedDataProvider& input, engine::Preferences& store) {
    while (input.remaining_bytes() > 0) {
        const char* key = input.PickValueInArray(kKeys);
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0:
                store.SetInt(key, input.ConsumeIntegralInRange(-3, 70));
                break;
            case 1:
                store.SetInt(key, input.ConsumeIntegral<std::int32_t>());
                break;
            default:
                store.SetString(key, input.ConsumeRandomLengthString(96));
                break;
        }
    }
}

// The board has one entry per mat in both lists, at most one thing per mat, and only levels of
// the axe table; the price lists have one entry per row.
void CheckShape(const GameDataManager& data) {
    const auto levels = static_cast<std::int32_t>(ConfigManager::Get().axeDataList.size());
    ZARVOK_FUZZ_CHECK(data.axesList.size() == static_cast<std::size_t>(data.matCount),
                      "one axe entry per mat");
    ZARVOK_FUZZ_CHECK(data.axeBoxList.size() == data.axesList.size(), "one box entry per mat");
    for (std::size_t i = 0; i < data.axesList.size(); ++i) {
        const auto axe = data.axesList[i], box = data.axeBoxList[i];
        ZARVOK_FUZZ_CHECK(axe >= 0 && axe <= levels && box >= 0 && box <= levels,
                          "board entries are levels of the table");
        ZARVOK_FUZZ_CHECK(axe == 0 || box == 0, "a mat holds an axe or a box, not both");
    }
    const auto rows = static_cast<std::size_t>(levels);
    ZARVOK_FUZZ_CHECK(data.coinsPriceList.size() == rows && data.rubiesPriceList.size() == rows &&
                          data.extraBoxExpList.size() == rows,
                      "a price per row of the axe table");
    ZARVOK_FUZZ_CHECK(std::isfinite(data.coins) && std::isfinite(data.total_coins),
                      "the coin balances are numbers");
}

std::vector<engine::Preferences::Entry> WithoutLanguage(
    std::vector<engine::Preferences::Entry> entries) {
    std::erase_if(entries, [](const auto& entry) { return entry.key == "userlanguage"; });
    return entries;
}

bool SameEntries(const std::vector<engine::Preferences::Entry>& a,
                 const std::vector<engine::Preferences::Entry>& b) {
    const auto x = WithoutLanguage(a), y = WithoutLanguage(b);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
        return p.key == q.key && p.isInt == q.isInt &&
               (p.isInt ? p.intValue == q.intValue : p.stringValue == q.stringValue);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    auto store = engine::MakeMemoryPreferences();
    FillStore(input, *store);
    const auto given = store->AllEntries();
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    std::unique_ptr<engine::Preferences> saved;
    {
        engine::HeadlessGame game(MainSceneBuilder({}), std::move(store), options);
        game.RunFrames(1);
        if (!GameDataManager::Get().Loaded()) {
            RunHeadlessFor(game, kPlaySeconds, nullptr);
            game.Quit();
            ZARVOK_FUZZ_CHECK(SameEntries(game.prefs().AllEntries(), given),
                              "a save that was not loaded stays as it was");
            return 0;
        }
        CheckShape(GameDataManager::Get());
        Autoplay player(game);
        RunHeadlessFor(game, kPlaySeconds, &player);
        CheckShape(GameDataManager::Get());
        game.Quit();
        saved = engine::MemoryPreferencesHolding(game.prefs().AllEntries());
    }
    const std::string axes = saved->GetString("axesString"),
                      boxes = saved->GetString("axeBoxString");
    const auto coins = ParseDouble(saved->GetString("coins"));
    ZARVOK_FUZZ_CHECK(coins.has_value(), "the saved coins are a number text");
    options.startTime += kPlaySeconds;
    engine::HeadlessGame again(MainSceneBuilder({}), std::move(saved), options);
    again.RunFrames(1);
    const GameDataManager& restarted = GameDataManager::Get();
    CheckShape(restarted);
    ZARVOK_FUZZ_CHECK(restarted.axesString == axes && restarted.axeBoxString == boxes,
                      "the second start reads the board the first one saved");
    ZARVOK_FUZZ_CHECK(restarted.coins == *coins, "the second start reads the coins saved");
    return 0;
}
