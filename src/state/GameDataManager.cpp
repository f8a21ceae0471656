#include "state/GameDataManager.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "retention/SoundManager.h"
#include "screens/MainUIManager.h"
#include "shell/DataManager.h"
#include "state/BoardContents.h"
#include "state/ConfigManager.h"
#include "state/ListText.h"
#include "state/NumberText.h"
#include "state/SaveReader.h"
#include "state/SavedListRepair.h"

namespace Quillmoor::Zarvok {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr std::int32_t kGuideFinished = 5;
constexpr std::size_t kTutorialMats = 4;
constexpr std::int32_t kFirstMatCount = 4;  // mats are never taken away, so never fewer
constexpr std::int32_t kMaxMatCount = 64;   // far beyond any board the layout is made for
constexpr std::int32_t kMaxDailyRewardCount = 7;
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr const char* kEmptyBoard = "0,0,0,0";

template <class T, class Field>
std::vector<T> TableColumn(const std::vector<AxeData>& table, Field field) {
    std::vector<T> column;
    column.reserve(table.size());
    for (const auto& row : table) column.push_back(static_cast<T>(row.*field));
    return column;
}

// A board list string, or the first-run board when it does not parse.
std::vector<std::int32_t> ParseBoardList(std::string& text, const char* key, engine::Log& log) {
    if (auto list = ParseIntList(text)) return *list;
    log.Error(std::string(key) + " does not parse (\"" + text + "\"); using the default \"" + kEmptyBoard + "\"");
    text = kEmptyBoard;
    return *ParseIntList(text);
}

// A price or experience list: the table's column when the string is empty (not yet created) or
// does not parse, otherwise the stored list fitted to one entry per table row.
template <class T, class Parse>
std::vector<T> ParseTableList(const std::string& text, const char* key, std::vector<T> column, Parse parse,
                              engine::Log& log) {
    if (text.empty()) return column;
    auto list = parse(text);
    if (!list) {
        log.Error(std::string(key) + " does not parse; using the axe table's values");
        return column;
    }
    FitListToTable(*list, column, key, log);
    return *list;
}

}  // namespace

std::string RubiesSpeedDayKey(int month, int day) { return std::to_string(month) + std::to_string(day); }

void GameDataManager::Start() { StartCoroutine(IEStartUp()); }

void GameDataManager::OnApplicationQuit() { SaveData(); }

// The start-up routine IEStartUp orders every subsystem, so it lives in GameDataStartUp.cpp.

// Without the first-run board of four mats the tutorial cannot run, so it counts as done.
void GameDataManager::ResumeTutorial() {
    if (guide != kGuideFinished && axesList.size() != kTutorialMats) guide = kGuideFinished;
}

void GameDataManager::LoadData() {
    const SaveReader read(Prefs(), SceneLog());
    const std::int32_t levels = AxeLevelCount();
    guide = read.Int("guide", 0);
    matCount = read.IntInRange("matCount", kFirstMatCount, kFirstMatCount, kMaxMatCount);
    rubies = read.Int("rubies", 0);
    coins = read.Double("coins", "5000");
    total_coins = read.Double("total_coins", "0");
    axesString = read.String("axesString", kEmptyBoard);
    axeBoxString = read.String("axeBoxString", kEmptyBoard);
    coinsPriceString = read.String("coinsPriceString");
    rubiesPriceString = read.String("rubiesPriceString");
    lastUnlock = read.IntInRange("lastUnlock", 1, 1, std::max(levels, 1));
    shopBuffLv = read.IntInRange("shopBuffLv", 1, 1, static_cast<std::int32_t>(BuffLvEffect.size()));
    playerLevel = read.IntInRange("playerLevel", 1, 1, kInt32Max);
    levelExp = read.Int("levelExp", 0);
    levelTargetExp = read.IntInRange("levelTargetExp", 10, 1, kInt32Max);
    speedUpTime = GetCurrentTime();
    speedUpSec = read.Double("speedUpSec", "0");
    leavingTime = read.Double("leavingTime", "0");
    extraBoxExpString = read.String("extraBoxExpString");
    expLevel = read.IntInRange("expLevel", 0, 0, std::max(levels - 1, 0));
    expHave = read.Int("expHave", 0);
    bounsCount = read.Int("bounsCount", 0);
    lastDay = read.String("lastDay");
    rubiesSpeedCount = read.Int("rubiesSpeedCount", 0);
    dailyRewardTime = read.String("dailyRewardTime");
    // A claim on the eighth day in a row or later stores 8, which loads as 7 by design.
    dailyRewardCount = std::min(read.IntInRange("dailyRewardCount", 0, 0, kInt32Max), kMaxDailyRewardCount);
}

void GameDataManager::AnalysisAllPlayerData() {
    axesList = ParseBoardList(axesString, "axesString", SceneLog());
    axeBoxList = ParseBoardList(axeBoxString, "axeBoxString", SceneLog());
    ReconcileBoardLists(axesList, axeBoxList, static_cast<std::size_t>(matCount), AxeLevelCount(), SceneLog());
    const auto& table = AxeTable();
    coinsPriceList = ParseTableList(coinsPriceString, "coinsPriceString", TableColumn<double>(table, &AxeData::coinsCost),
                                    ParseDoubleList, SceneLog());
    rubiesPriceList = ParseTableList(rubiesPriceString, "rubiesPriceString",
                                     TableColumn<std::int32_t>(table, &AxeData::rubiesCost), ParseIntList, SceneLog());
    extraBoxExpList = ParseTableList(extraBoxExpString, "extraBoxExpString",
                                     TableColumn<std::int32_t>(table, &AxeData::extraExp), ParseIntList, SceneLog());
    axesString = JoinList(axesList);
    axeBoxString = JoinList(axeBoxList);
}

// A board without mats has not been laid out yet (there are always at least four): the lists
// keep what was loaded, so a save during start-up cannot wipe the saved board.
void GameDataManager::SaveAxeAndBoxData() {
    const auto mats = boardContents_ ? boardContents_->MatContentsInOrder() : std::vector<MatContents>{};
    if (!mats.empty()) {
        axesList.clear();
        axeBoxList.clear();
        for (const auto& mat : mats) {
            axesList.push_back(mat.axeLevel);
            axeBoxList.push_back(mat.boxLevel);
        }
    }
    ReconcileBoardLists(axesList, axeBoxList, static_cast<std::size_t>(matCount), AxeLevelCount(), SceneLog());
    axesString = JoinList(axesList);
    axeBoxString = JoinList(axeBoxList);
}

void GameDataManager::SaveCoinsPriceData() { coinsPriceString = JoinList(coinsPriceList); }
void GameDataManager::SaveRubiesPriceData() { rubiesPriceString = JoinList(rubiesPriceList); }
void GameDataManager::SaveExtarBoxExpData() { extraBoxExpString = JoinList(extraBoxExpList); }

// Every write first, then one flush: the whole save is one transaction of the store.
void GameDataManager::SaveData() {
    SaveCoinsPriceData();
    SaveRubiesPriceData();
    SaveExtarBoxExpData();
    SaveAxeAndBoxData();
    auto& prefs = Prefs();
    prefs.SetString("coins", FormatNumber(coins));
    prefs.SetString("total_coins", FormatNumber(total_coins));
    prefs.SetString("axesString", axesString);
    prefs.SetString("axeBoxString", axeBoxString);
    prefs.SetString("coinsPriceString", coinsPriceString);
    prefs.SetString("rubiesPriceString", rubiesPriceString);
    prefs.SetInt("lastUnlock", lastUnlock);
    prefs.SetInt("levelExp", levelExp);
    prefs.SetString("speedUpSec", FormatNumber(speedUpSec));
    prefs.SetString("leavingTime", FormatNumber(GetCurrentTime()));
    prefs.SetString("extraBoxExpString", extraBoxExpString);
    prefs.SetInt("expLevel", expLevel);
    prefs.SetInt("expHave", expHave);
    prefs.SetInt("bounsCount", bounsCount);
    prefs.SetInt("rubiesSpeedCount", rubiesSpeedCount);
    prefs.SetString("dailyRewardTime", dailyRewardTime);
    prefs.SetInt("dailyRewardCount", dailyRewardCount);
    prefs.Flush();
}

void GameDataManager::SaveRubies() {
    Prefs().SetInt("rubies", rubies);
    Prefs().Flush();
}

void GameDataManager::SaveMatsData() {
    Prefs().SetInt("matCount", matCount);
    Prefs().Flush();
}

void GameDataManager::SaveGuideData() {
    Prefs().SetInt("guide", guide);
    Prefs().Flush();
}

void GameDataManager::SaveShopData() {
    Prefs().SetInt("shopBuffLv", shopBuffLv);
    Prefs().Flush();
}

void GameDataManager::SaveLevelData() {
    Prefs().SetInt("playerLevel", playerLevel);
    Prefs().SetInt("levelTargetExp", levelTargetExp);
    Prefs().Flush();
}

void GameDataManager::SaveDailyReward() {
    Prefs().SetString("dailyRewardTime", dailyRewardTime);
    Prefs().SetInt("dailyRewardCount", dailyRewardCount);
    Prefs().Flush();
}

void GameDataManager::ResetDailyReward() {
    Prefs().DeleteKey("dailyRewardTime");
    Prefs().DeleteKey("dailyRewardDay");
    Prefs().Flush();
}

// Once per launch: a launch on another day than the last reset makes the boost cheap again.
void GameDataManager::DetermineRubiesSpeedCount() {
    const auto today = scene().services().clock->Date();
    const std::string key = RubiesSpeedDayKey(today.month, today.day);
    if (key != lastDay) ResetRubiesSpeedTime(key);
}

void GameDataManager::ResetRubiesSpeedTime(const std::string& dayString) {
    lastDay = dayString;
    Prefs().SetString("lastDay", lastDay);
    rubiesSpeedCount = 0;
    Prefs().SetInt("rubiesSpeedCount", 0);
    Prefs().Flush();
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
    rubies += Count;
    RefreshRubies();
    SaveRubies();
}

void GameDataManager::RemoveRubies(std::int32_t Count) {
    ReportSpending("Useruby");
    rubies -= Count;
    RefreshRubies();
    SaveRubies();
}

// Every spend, of nothing included, is an analytics event and the spend sound.
void GameDataManager::ReportSpending(std::string_view eventName) {
    if (Plus::DataManager::instance) Plus::DataManager::instance->DataUpload(eventName);
    if (SoundManager::instance) SoundManager::instance->PlayCoinSpendSound();
}

void GameDataManager::RefreshCoins() {
    if (MainUIManager::instance) MainUIManager::instance->ResetCoinsTxt();
}

void GameDataManager::RefreshRubies() {
    if (MainUIManager::instance) MainUIManager::instance->ResetRubiesTxt();
}

double GameDataManager::GetCoinsNum() const { return RoundHalfToEven(coins); }
double GameDataManager::GetTotalCoinsNum() const { return RoundHalfToEven(total_coins); }
double GameDataManager::CoinRatio() const { return CoinRatioFor(IsSpeedX2(), shopBuffLv, BuffLvEffect); }
bool GameDataManager::IsSpeedX2() const { return GetCurrentTime() < speedUpTime; }
void GameDataManager::AddSpeedUpTime(double addNum) { speedUpTime += addNum; }
std::int32_t GameDataManager::RubiesSpeedCost() const { return RubiesSpeedCostFor(rubiesSpeedCount); }

void GameDataManager::AddMat() {
    matCount += 1;
    SaveMatsData();
}

double GameDataManager::GetCurrentTime() const { return scene().services().clock->Now(); }
double GameDataManager::GetCurrentTimeInDays() const { return GetCurrentTime() / kSecondsPerDay; }
double GameDataManager::GetCurrentTimeInMills() const { return GetCurrentTime() * 1000; }

engine::Preferences& GameDataManager::Prefs() const { return *scene().services().prefs; }
engine::Log& GameDataManager::SceneLog() const { return scene().log(); }

const std::vector<AxeData>& GameDataManager::AxeTable() const {
    static const std::vector<AxeData> kNoTable;
    return ConfigManager::instance ? ConfigManager::instance->axeDataList : kNoTable;
}

std::int32_t GameDataManager::AxeLevelCount() const { return static_cast<std::int32_t>(AxeTable().size()); }

}  // namespace Quillmoor::Zarvok
