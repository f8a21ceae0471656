#include "state/GameDataManager.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"
#include "state/BoardContents.h"
#include "state/ConfigManager.h"
#include "state/ListText.h"
#include "state/NumberText.h"
#include "state/SaveTableFit.h"
#include "state/SavedListRepair.h"
#include "state/StoredField.h"
#include "state/StoredKeyRules.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr std::int32_t kGuideFinished = 5;
constexpr std::size_t kTutorialMats = 4;
constexpr std::int32_t kMaxDailyRewardCount = 7;

template <class T, class Field>
std::vector<T> TableColumn(const std::vector<AxeData>& table, Field field) {
    std::vector<T> column;
    column.reserve(table.size());
    for (const auto& row : table) column.push_back(static_cast<T>(row.*field));
    return column;
}

// A price or experience list: the table's column while the string is empty (not yet created),
// otherwise the stored entries fitted to one per table row.
template <class T, class Parse>
std::vector<T> ReadTableList(const std::string& text, const char* key, std::vector<T> column,
                             Parse parse, engine::Log& log) {
    if (text.empty()) return column;
    return FitListToTable(parse(text), column, key, log);
}

}  // namespace

std::string RubiesSpeedDayKey(int month, int day) {
    return std::to_string(month) + std::to_string(day);
}

// Every saved list is read against the axe table, so without sound tables, or with tables too
// short for the save, the saved game is not loaded; as nothing is written before it is, the save
// stays exactly as it was. Otherwise every stored key is brought within its rule before any part
// of the game reads it.
void GameDataManager::Start() {
    const ConfigManager& config = ConfigManager::Get();
    if (config.Fault() || config.axeDataList.empty()) {
        SceneLog().Error("The economy tables are missing or faulty; the saved game is not loaded");
        return;
    }
    if (auto shortfall = SaveTableShortfall(Prefs(), config.axeDataList.size())) {
        SceneLog().Error("The economy tables cannot hold the saved game (" + *shortfall +
                         "); the saved game is not loaded");
        return;
    }
    RepairStoredKeys(Prefs(), SceneLog());
    StartCoroutine(IEStartUp());
}

void GameDataManager::OnApplicationQuit() { SaveData(); }

// Leaving the foreground saves, as a quit does: the app may never come back, and the time away
// is counted from here when it does. Before the save is loaded there is nothing to save (a
// window may be hidden while it is being made).
void GameDataManager::OnApplicationPause(bool paused) {
    if (!paused || !loaded_) return;
    leavingTime = GetCurrentTime();
    SaveData();
}

// The start-up routine IEStartUp orders every subsystem, so it lives in GameDataStartUp.cpp.

// Without the first-run board of four mats the tutorial cannot run, so it counts as done.
void GameDataManager::ResumeTutorial() {
    if (guide != kGuideFinished && axesList.size() != kTutorialMats) guide = kGuideFinished;
}

// Every key is within its rule by now (RepairStoredKeys); absent keys take their defaults.
void GameDataManager::LoadData() {
    const engine::Preferences& prefs = Prefs();
    guide = StoredInt(prefs, "guide");
    matCount = StoredInt(prefs, "matCount");
    rubies = StoredInt(prefs, "rubies");
    coins = StoredNumber(prefs, "coins");
    total_coins = StoredNumber(prefs, "total_coins");
    axesString = StoredText(prefs, "axesString");
    axeBoxString = StoredText(prefs, "axeBoxString");
    coinsPriceString = StoredText(prefs, "coinsPriceString");
    rubiesPriceString = StoredText(prefs, "rubiesPriceString");
    lastUnlock = StoredInt(prefs, "lastUnlock");
    shopBuffLv = StoredInt(prefs, "shopBuffLv");
    playerLevel = StoredInt(prefs, "playerLevel");
    levelExp = StoredInt(prefs, "levelExp");
    levelTargetExp = StoredInt(prefs, "levelTargetExp");
    speedUpTime = GetCurrentTime();
    speedUpSec = StoredNumber(prefs, "speedUpSec");
    leavingTime = StoredNumber(prefs, "leavingTime");
    extraBoxExpString = StoredText(prefs, "extraBoxExpString");
    expLevel = StoredInt(prefs, "expLevel");
    expHave = StoredInt(prefs, "expHave");
    bounsCount = StoredInt(prefs, "bounsCount");
    lastDay = StoredText(prefs, "lastDay");
    rubiesSpeedCount = StoredInt(prefs, "rubiesSpeedCount");
    dailyRewardTime = StoredText(prefs, "dailyRewardTime");
    dailyRewardDate = StoredText(prefs, "dailyRewardDate");
    // A claim on the eighth day in a row or later stores 8, which loads as 7 by design.
    dailyRewardCount = std::min(StoredInt(prefs, "dailyRewardCount"), kMaxDailyRewardCount);
}

void GameDataManager::AnalysisAllPlayerData() {
    engine::Log& log = SceneLog();
    axesList = BoardListFromEntries(ParseIntEntries(axesString), "axesString", log);
    axeBoxList = BoardListFromEntries(ParseIntEntries(axeBoxString), "axeBoxString", log);
    KeepTheSavedMats();
    ReconcileBoardLists(axesList, axeBoxList, static_cast<std::size_t>(matCount), AxeLevelCount(),
                        log);
    const auto& table = AxeTable();
    coinsPriceList =
        ReadTableList(coinsPriceString, "coinsPriceString",
                      TableColumn<double>(table, &AxeData::coinsCost), ParseDoubleEntries, log);
    rubiesPriceList =
        ReadTableList(rubiesPriceString, "rubiesPriceString",
                      TableColumn<std::int32_t>(table, &AxeData::rubiesCost), ParseIntEntries, log);
    extraBoxExpList =
        ReadTableList(extraBoxExpString, "extraBoxExpString",
                      TableColumn<std::int32_t>(table, &AxeData::extraExp), ParseIntEntries, log);
    axesString = JoinList(axesList);
    axeBoxString = JoinList(axeBoxList);
    loaded_ = true;
}

// Mats are never taken away, so a board saved with more mats than "matCount" says (a count that
// was damaged, and loaded as its default) keeps all of them; the count is stored again with the
// next save. A shorter board is only older than its newest mat.
void GameDataManager::KeepTheSavedMats() {
    const std::size_t saved = std::max(axesList.size(), axeBoxList.size());
    const auto largest = static_cast<std::size_t>(RuleOf("matCount").max);
    if (saved <= static_cast<std::size_t>(matCount) || saved > largest) return;
    SceneLog().Error("matCount " + FormatNumber(matCount) + " is fewer than the " +
                     std::to_string(saved) + " mats of the saved board; the board keeps them all");
    matCount = static_cast<std::int32_t>(saved);
    Prefs().SetInt("matCount", matCount);
}

// A board without mats has not been laid out yet (there are always at least four): the lists
// keep what was loaded, so a save during start-up cannot wipe the saved board.
void GameDataManager::SaveAxeAndBoxData() {
    const auto mats =
        boardContents_ ? boardContents_->MatContentsInOrder() : std::vector<MatContents>{};
    if (!mats.empty()) {
        axesList.clear();
        axeBoxList.clear();
        for (const auto& mat : mats) {
            axesList.push_back(mat.axeLevel);
            axeBoxList.push_back(mat.boxLevel);
        }
    }
    ReconcileBoardLists(axesList, axeBoxList, static_cast<std::size_t>(matCount), AxeLevelCount(),
                        SceneLog());
    axesText_.Update(axesList, axesString);
    axeBoxText_.Update(axeBoxList, axeBoxString);
}

void GameDataManager::SaveCoinsPriceData() {
    coinsPriceText_.Update(coinsPriceList, coinsPriceString);
}
void GameDataManager::SaveRubiesPriceData() {
    rubiesPriceText_.Update(rubiesPriceList, rubiesPriceString);
}
void GameDataManager::SaveExtarBoxExpData() {
    extraBoxExpText_.Update(extraBoxExpList, extraBoxExpString);
}

bool GameDataManager::Writable() {
    if (loaded_) return true;
    if (!refusalReported_)
        SceneLog().Error("The saved game is not loaded; nothing is saved, the save stays as it is");
    refusalReported_ = true;
    return false;
}

void GameDataManager::Commit() {
    if (batchDepth_ == 0) Prefs().Flush();
}

// Every write first, then one flush: the whole save is one transaction of the store. Inside a
// batch the batch's end saves.
void GameDataManager::SaveData() {
    if (batchDepth_ > 0 || !Writable()) return;
    SaveCoinsPriceData();
    SaveRubiesPriceData();
    SaveExtarBoxExpData();
    SaveAxeAndBoxData();
    auto& prefs = Prefs();
    WriteFields(prefs, {{"coins", FormatNumber(coins)},
                        {"total_coins", FormatNumber(total_coins)},
                        {"axesString", axesString},
                        {"axeBoxString", axeBoxString},
                        {"coinsPriceString", coinsPriceString},
                        {"rubiesPriceString", rubiesPriceString},
                        {"lastUnlock", lastUnlock},
                        {"levelExp", levelExp},
                        {"speedUpSec", FormatNumber(speedUpSec)},
                        {"leavingTime", FormatNumber(GetCurrentTime())},
                        {"extraBoxExpString", extraBoxExpString},
                        {"expLevel", expLevel},
                        {"expHave", expHave},
                        {"bounsCount", bounsCount},
                        {"rubiesSpeedCount", rubiesSpeedCount},
                        {"dailyRewardTime", dailyRewardTime},
                        {"dailyRewardCount", dailyRewardCount}});
    if (!dailyRewardDate.empty()) prefs.SetString("dailyRewardDate", dailyRewardDate);
    prefs.Flush();
}

void GameDataManager::SaveFields(std::initializer_list<StoredField> fields) {
    if (!Writable()) return;
    WriteFields(Prefs(), fields);
    Commit();
}

void GameDataManager::SaveRubies() { SaveFields({{"rubies", rubies}}); }
void GameDataManager::SaveMatsData() { SaveFields({{"matCount", matCount}}); }
void GameDataManager::SaveGuideData() { SaveFields({{"guide", guide}}); }
void GameDataManager::SaveShopData() { SaveFields({{"shopBuffLv", shopBuffLv}}); }

void GameDataManager::SaveLevelData() {
    SaveFields({{"playerLevel", playerLevel}, {"levelTargetExp", levelTargetExp}});
}

void GameDataManager::SaveDailyReward() {
    SaveFields({{"dailyRewardTime", dailyRewardTime},
                {"dailyRewardCount", dailyRewardCount},
                {"dailyRewardDate", dailyRewardDate}});
}

void GameDataManager::ResetDailyReward() {
    if (!Writable()) return;
    Prefs().DeleteKey("dailyRewardTime");
    Prefs().DeleteKey("dailyRewardDay");
    Prefs().DeleteKey("dailyRewardDate");
    Commit();
}

// Once per launch: a launch on another day than the last reset makes the boost cheap again.
void GameDataManager::DetermineRubiesSpeedCount() {
    const auto today = scene().services().clock->Date();
    const std::string key = RubiesSpeedDayKey(today.month, today.day);
    if (key != lastDay) ResetRubiesSpeedTime(key);
}

void GameDataManager::ResetRubiesSpeedTime(const std::string& dayString) {
    lastDay = dayString;
    rubiesSpeedCount = 0;
    SaveFields({{"lastDay", lastDay}, {"rubiesSpeedCount", rubiesSpeedCount}});
}

void GameDataManager::AddCoins(double Count) {
    coins += Count;
    total_coins += Count;
    RefreshCoins();
}

// Callers check the balance first.
void GameDataManager::RemoveCoins(double Count) {
    ReportSpending("UseCoins");
    coins -= Count;
    RefreshCoins();
}

void GameDataManager::AddRubies(std::int32_t Count) {
    rubies = RubyBalanceAfter(rubies, Count);
    RefreshRubies();
    SaveRubies();
}

void GameDataManager::RemoveRubies(std::int32_t Count) {
    ReportSpending("Useruby");
    if (Count > rubies)
        SceneLog().Error("RemoveRubies: " + FormatNumber(Count) + " is more than the balance " +
                         FormatNumber(rubies) + "; the balance stops at 0");
    rubies = RubyBalanceAfter(rubies, -static_cast<std::int64_t>(Count));
    RefreshRubies();
    SaveRubies();
}

// Every spend, of nothing included, is an analytics event and the spend sound.
void GameDataManager::ReportSpending(std::string_view eventName) { spent.Raise(eventName); }

void GameDataManager::RefreshCoins() { coinsChanged.Raise(); }

void GameDataManager::RefreshRubies() { rubiesChanged.Raise(); }

double GameDataManager::GetCoinsNum() const { return RoundHalfToEven(coins); }
double GameDataManager::GetTotalCoinsNum() const { return RoundHalfToEven(total_coins); }
double GameDataManager::CoinRatio() const {
    return CoinRatioFor(IsSpeedX2(), shopBuffLv, BuffLvEffect);
}
bool GameDataManager::IsSpeedX2() const { return GetCurrentTime() < speedUpTime; }
void GameDataManager::AddSpeedUpTime(double addNum) { speedUpTime += addNum; }
std::int32_t GameDataManager::RubiesSpeedCost() const {
    return RubiesSpeedCostFor(rubiesSpeedCount);
}

// The board stops at the largest the loader accepts: one mat more would not load again.
void GameDataManager::AddMat() {
    if (matCount >= RuleOf("matCount").max) {
        SceneLog().Error("AddMat: the board already has the most mats there can be (" +
                         FormatNumber(matCount) + ")");
        return;
    }
    matCount += 1;
    SaveMatsData();
}

double GameDataManager::GetCurrentTime() const { return scene().services().clock->Now(); }
double GameDataManager::GetCurrentTimeInDays() const { return GetCurrentTime() / kSecondsPerDay; }
double GameDataManager::GetCurrentTimeInMills() const { return GetCurrentTime() * 1000; }

engine::Preferences& GameDataManager::Prefs() const { return *scene().services().prefs; }
engine::Log& GameDataManager::SceneLog() const { return scene().log(); }

const std::vector<AxeData>& GameDataManager::AxeTable() const {
    return ConfigManager::Get().axeDataList;
}

std::int32_t GameDataManager::AxeLevelCount() const {
    return static_cast<std::int32_t>(AxeTable().size());
}

}  // namespace Quillmoor::Zarvok
