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

// Every saved list is read against the axe table, so without sound tables the saved game is
// not loaded; as nothing is written before it is, the save stays exactly as it was.
void GameDataManager::Start() {
    const ConfigManager* config = ConfigManager::instance;
    if (config == nullptr || config->Fault() || config->axeDataList.empty()) {
        SceneLog().Error("The economy tables are missing or faulty; the saved game is not loaded");
        return;
    }
    StartCoroutine(IEStartUp());
}

void GameDataManager::OnApplicationQuit() { SaveData(); }

// Leaving the foreground saves, as a quit does: the app may never come back, and the time away
// is counted from here when it does.
void GameDataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    leavingTime = GetCurrentTime();
    SaveData();
}

// The start-up routine IEStartUp orders every subsystem, so it lives in GameDataStartUp.cpp.

// Without the first-run board of four mats the tutorial cannot run, so it counts as done.
void GameDataManager::ResumeTutorial() {
    if (guide != kGuideFinished && axesList.size() != kTutorialMats) guide = kGuideFinished;
}

void GameDataManager::LoadData() {
    const SaveReader read(Prefs(), SceneLog());
    const std::int32_t levels = AxeLevelCount();
    guide = read.IntInRange("guide", 0, 0, kGuideFinished);
    matCount = read.IntInRange("matCount", kFirstMatCount, kFirstMatCount, kMaxMatCount);
    rubies = read.IntInRange("rubies", 0, 0, kInt32Max);
    coins = read.NonNegativeDouble("coins", "5000");
    total_coins = read.NonNegativeDouble("total_coins", "0");
    axesString = read.String("axesString", kEmptyBoard);
    axeBoxString = read.String("axeBoxString", kEmptyBoard);
    coinsPriceString = read.String("coinsPriceString");
    rubiesPriceString = read.String("rubiesPriceString");
    lastUnlock = read.IntInRange("lastUnlock", 1, 1, std::max(levels, 1));
    shopBuffLv =
        read.IntInRange("shopBuffLv", 1, 1, static_cast<std::int32_t>(BuffLvEffect.size()));
    playerLevel = read.IntInRange("playerLevel", 1, 1, kInt32Max);
    levelExp = read.IntInRange("levelExp", 0, 0, kInt32Max);
    levelTargetExp = read.IntInRange("levelTargetExp", 10, 1, kInt32Max);
    speedUpTime = GetCurrentTime();
    speedUpSec = read.NonNegativeDouble("speedUpSec", "0");
    leavingTime = read.Double("leavingTime", "0");
    extraBoxExpString = read.String("extraBoxExpString");
    expLevel = read.IntInRange("expLevel", 0, 0, std::max(levels - 1, 0));
    expHave = read.IntInRange("expHave", 0, 0, kInt32Max);
    bounsCount = read.IntInRange("bounsCount", 0, 0, kInt32Max);
    lastDay = read.String("lastDay");
    rubiesSpeedCount = read.IntInRange("rubiesSpeedCount", 0, 0, kInt32Max);
    dailyRewardTime = read.String("dailyRewardTime");
    dailyRewardDate = read.String("dailyRewardDate");
    if (!dailyRewardDate.empty() && !engine::IsIsoDay(dailyRewardDate)) {
        SceneLog().Error("dailyRewardDate \"" + dailyRewardDate +
                         "\" is not a day like 2026-03-05; the last claim's year is forgotten");
        dailyRewardDate.clear();
    }
    // A claim on the eighth day in a row or later stores 8, which loads as 7 by design.
    dailyRewardCount =
        std::min(read.IntInRange("dailyRewardCount", 0, 0, kInt32Max), kMaxDailyRewardCount);
}

void GameDataManager::AnalysisAllPlayerData() {
    engine::Log& log = SceneLog();
    axesList = BoardListFromEntries(ParseIntEntries(axesString), "axesString", log);
    axeBoxList = BoardListFromEntries(ParseIntEntries(axeBoxString), "axeBoxString", log);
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
    if (!dailyRewardDate.empty()) prefs.SetString("dailyRewardDate", dailyRewardDate);
    prefs.Flush();
}

void GameDataManager::SaveRubies() {
    if (!Writable()) return;
    Prefs().SetInt("rubies", rubies);
    Commit();
}

void GameDataManager::SaveMatsData() {
    if (!Writable()) return;
    Prefs().SetInt("matCount", matCount);
    Commit();
}

void GameDataManager::SaveGuideData() {
    if (!Writable()) return;
    Prefs().SetInt("guide", guide);
    Commit();
}

void GameDataManager::SaveShopData() {
    if (!Writable()) return;
    Prefs().SetInt("shopBuffLv", shopBuffLv);
    Commit();
}

void GameDataManager::SaveLevelData() {
    if (!Writable()) return;
    Prefs().SetInt("playerLevel", playerLevel);
    Prefs().SetInt("levelTargetExp", levelTargetExp);
    Commit();
}

void GameDataManager::SaveDailyReward() {
    if (!Writable()) return;
    Prefs().SetString("dailyRewardTime", dailyRewardTime);
    Prefs().SetInt("dailyRewardCount", dailyRewardCount);
    Prefs().SetString("dailyRewardDate", dailyRewardDate);
    Commit();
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
    if (!Writable()) return;
    Prefs().SetString("lastDay", lastDay);
    Prefs().SetInt("rubiesSpeedCount", 0);
    Commit();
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
double GameDataManager::CoinRatio() const {
    return CoinRatioFor(IsSpeedX2(), shopBuffLv, BuffLvEffect);
}
bool GameDataManager::IsSpeedX2() const { return GetCurrentTime() < speedUpTime; }
void GameDataManager::AddSpeedUpTime(double addNum) { speedUpTime += addNum; }
std::int32_t GameDataManager::RubiesSpeedCost() const {
    return RubiesSpeedCostFor(rubiesSpeedCount);
}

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

std::int32_t GameDataManager::AxeLevelCount() const {
    return static_cast<std::int32_t>(AxeTable().size());
}

}  // namespace Quillmoor::Zarvok
