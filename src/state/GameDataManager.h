#pragma once
// The player's persistent state and its one owner: both currencies, the board lists, the price
// lists per axe level, the progress counters and the times behind the speed boost and offline
// earnings. It loads everything from the preference store on its first frame, writes it back on
// demand (a full save is one store transaction) and offers the currency operations every screen
// uses. Its first-frame routine is the entry into the game's start-up.
//
// Bad saved data never stops the game: a value that breaks its key's rule (StoredKeyRules.h) is
// repaired in the store, lists are brought back to one entry per mat or per table row, and each
// such repair is written to the log naming the key and saved with the next save. Tables too
// short for the save stop the start instead (SaveTableFit.h). Nothing is written before the save is
// loaded, so a game that could not start never replaces the save with defaults.
//
// Keys that one player action changes together are committed together: the action opens a
// SaveBatch, and until the outermost batch ends SaveData and the single-key writers only write
// the store's cache. The end is one full save, whose flush commits every changed key in one
// transaction. Code that writes the store itself flushes through Commit, so its keys join the
// action under way.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/SingleInstance.h"
#include "state/EconomyRules.h"
#include "state/ListText.h"

namespace engine {
class Log;
class Preferences;
}  // namespace engine

namespace Quillmoor::Zarvok {

class BoardContents;
struct AxeData;
struct StoredField;

class GameDataManager : public engine::SingleInstance<GameDataManager> {
public:
    // Board lists: one entry per mat in mat order, the level of the axe on it / inside its box.
    std::vector<std::int32_t> axesList;
    std::vector<std::int32_t> axeBoxList;
    // One entry per axe index (level - 1).
    std::vector<double> coinsPriceList;
    std::vector<std::int32_t> rubiesPriceList;
    std::vector<std::int32_t> extraBoxExpList;
    BuffCosts BuffLvCost = kBuffLvCost;
    BuffEffects BuffLvEffect = kBuffLvEffect;

    std::int32_t guide = 0;  // tutorial step; 5 = finished
    std::int32_t matCount = 0;
    std::string axesString, axeBoxString, coinsPriceString, rubiesPriceString, extraBoxExpString;
    std::int32_t shopBuffLv = 1;
    std::int32_t playerLevel = 1;
    std::int32_t levelTargetExp = 10;
    std::int32_t levelExp = 0;
    std::int32_t lastUnlock = 1;  // highest axe level reached
    std::int32_t rubies = 0;
    double coins = 0;
    double total_coins = 0;  // every coin ever added
    double speedUpTime = 0;  // end of the speed boost, in the time base
    double speedUpSec = 0;   // boost seconds left, as last shown
    double leavingTime =
        0;  // the last save of the previous run, or the last leave of the foreground
    std::int32_t expLevel = 0;
    std::int32_t expHave = 0;
    std::int32_t bounsCount = 0;
    std::string lastDay;  // day key of the last reset of the ruby speed-up price
    std::int32_t rubiesSpeedCount = 0;
    std::string dailyRewardTime;
    std::int32_t dailyRewardCount = 0;
    // The whole day of the last claim ("2026-03-05"), saved with the two above: a clock moved back
    // to before it claims nothing. Empty in saves from before it was kept.
    std::string dailyRewardDate;

    // Changes the layers above listen to (the HUD, the analytics, the sound, the missions): this
    // class includes none of them.
    engine::Signal<> coinsChanged;
    engine::Signal<> rubiesChanged;
    engine::Signal<std::string_view> spent;  // every spend, of nothing included: its event name
    engine::Signal<int> missionProgress;     // one action a mission counts: the mission's index
    engine::Signal<int> experienceEarned;    // points towards the player's next level
    engine::Signal<int> axeLevelShown;       // the window of a new axe level opened: the level

    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    // The saved game was loaded (it is not when the tables cannot hold it); until then nothing is
    // saved.
    bool Loaded() const { return loaded_; }

    // The board reports its mats here once it exists; until then the board lists stay as loaded.
    void SetBoardContents(const BoardContents* board) { boardContents_ = board; }

    // One player action's saves, committed when the outermost batch ends (see above).
    class SaveBatch {
    public:
        explicit SaveBatch(GameDataManager& data) : data_(data) { ++data_.batchDepth_; }
        ~SaveBatch() {
            if (--data_.batchDepth_ == 0) data_.SaveData();
        }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        GameDataManager& data_;
    };
    // Flushes the store now, or with the end of the open batch.
    void Commit();

    // Persistence.
    void LoadData();
    void AnalysisAllPlayerData();
    void SaveData();
    void SaveAxeAndBoxData();
    void SaveCoinsPriceData();
    void SaveRubiesPriceData();
    void SaveExtarBoxExpData();
    void SaveRubies();
    void SaveMatsData();
    void SaveGuideData();
    void SaveShopData();
    void SaveLevelData();
    void SaveDailyReward();
    void ResetDailyReward();
    void DetermineRubiesSpeedCount();
    void ResetRubiesSpeedTime(const std::string& dayString);

    // Currencies and counters.
    void AddCoins(double Count);
    void RemoveCoins(double Count);
    void AddRubies(std::int32_t Count);
    void RemoveRubies(std::int32_t Count);
    double GetCoinsNum() const;
    double GetTotalCoinsNum() const;
    double CoinRatio() const;
    bool IsSpeedX2() const;
    void AddSpeedUpTime(double addNum);
    std::int32_t RubiesSpeedCost() const;
    void AddMat();

    // The time base: seconds from 1970-01-01 to the local wall-clock time, read as if it were UTC.
    double GetCurrentTime() const;
    double GetCurrentTimeInDays() const;
    double GetCurrentTimeInMills() const;

private:
    // Starts every part of the game that is there: the store's own tests run this data part
    // alone, so each part is reached through Find.
    engine::Routine IEStartUp();
    void ResumeTutorial();
    void KeepTheSavedMats();
    void ReportSpending(std::string_view eventName);
    void RefreshCoins();
    void RefreshRubies();

    engine::Preferences& Prefs() const;
    engine::Log& SceneLog() const;
    const std::vector<AxeData>& AxeTable() const;
    std::int32_t AxeLevelCount() const;

    // False until the save is loaded; the writers refuse until then.
    bool Writable();
    // The single-key writers: the fields written and committed together (see SaveBatch).
    void SaveFields(std::initializer_list<StoredField> fields);

    const BoardContents* boardContents_ = nullptr;
    bool loaded_ = false;
    bool refusalReported_ = false;
    int batchDepth_ = 0;
    JoinedList<double> coinsPriceText_;
    JoinedList<std::int32_t> rubiesPriceText_, extraBoxExpText_, axesText_, axeBoxText_;
};

// The day key of the ruby speed-up price: month then day of month, no leading zeros (5 March =
// "35"). Keys of different days can coincide (1 November and 11 January are both "111").
std::string RubiesSpeedDayKey(int month, int day);

}  // namespace Quillmoor::Zarvok
