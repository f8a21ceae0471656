// A player can kill the game between any two writes. A short session (buys in coins and rubies,
// shop buys, a buff upgrade, a ruby boost, a merge, a gift claim) runs on a store that keeps what
// a kill at each flush would leave on disk (a flush is one transaction, so a kill during flush N
// leaves what flush N - 1 committed). The game restarts from every one of those states, and each
// must be a whole one: one thing per mat, lists of the right length, no negative balance, and
// every payment saved together with what it bought, so nothing is lost or paid twice, also after
// the restart claims a gift still owed.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CommitRecordingStore.h"
#include "board/HomeController.h"
#include "main_board_support.h"
#include "retention/MissionManager.h"
#include "screens/AxeShopManager.h"
#include "screens/LevelUpBonus.h"
#include "screens/SpeedUpManager.h"
#include "state/EconomyRules.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr int kStartRubies = 300;
constexpr int kFirstMats = 5;
constexpr int kRubyRow = 9;  // the first ruby-priced level while the highest reached is 12
const std::vector<int> kStartAxes{1, 1, 0, 0, 0};

void WriteSessionStart(engine::Preferences& store) {
    SavedBoard board = Board(kStartAxes).Unlocked(12);
    WriteBoard(store, board);
    store.SetInt("rubies", kStartRubies);
    store.SetInt("levelExp", 7);  // three points from level 2
    store.SetInt(LevelUpBonus::kClaimedKey, 1);
    store.SetString("lastDay", "35");  // the launch day: no daily reset of the boost price
    store.SetInt("AutoShowRate", 1);   // a player this far has had the rate prompt
}

// What the loaded state says was bought, checked against what was paid for it.
class SaveCrashTest : public BoardTest {
protected:
    // How often index i was bought, read from its price: the table's price grown once per buy.
    template <class T, class Grow>
    int BuysOf(int i, T first, T now, Grow grow, T* paid) {
        int buys = 0;
        for (T price = first; price != now; price = grow(i, price), ++buys) {
            if (buys > 40 || price > now) {
                ADD_FAILURE() << "price " << now << " of index " << i << " is no grown price";
                return 0;
            }
            *paid += price;
        }
        return buys;
    }

    // Every invariant of a whole save, on the game just loaded.
    void ExpectWholeState(const std::string& when) {
        SCOPED_TRACE(when);
        const GameDataManager& d = data();
        const auto& table = ConfigManager::Get().axeDataList;
        const auto mats = static_cast<std::size_t>(d.matCount);
        ASSERT_EQ(d.axesList.size(), mats);
        ASSERT_EQ(d.axeBoxList.size(), mats);
        ASSERT_EQ(AxeMatsManager::Get().axeMatsList.size(), mats);
        ASSERT_EQ(d.coinsPriceList.size(), table.size());
        ASSERT_EQ(d.rubiesPriceList.size(), table.size());
        ASSERT_EQ(d.extraBoxExpList.size(), table.size());
        EXPECT_GE(d.rubies, 0);
        EXPECT_GE(d.coins, 0);

        // Merges keep the board's worth (two of level L are one of L + 1): what stands on the
        // mats is the start plus exactly the buys the prices record.
        double coinsPaid = 0;
        std::int64_t rubiesPaid = 0;
        std::int64_t worth = 0, boughtWorth = 0;
        for (int level : kStartAxes) worth -= level ? std::int64_t{1} << (level - 1) : 0;
        for (std::size_t m = 0; m < mats; ++m) {
            EXPECT_FALSE(d.axesList[m] != 0 && d.axeBoxList[m] != 0) << "mat " << m + 1;
            for (int level : {d.axesList[m], d.axeBoxList[m]})
                worth += level ? std::int64_t{1} << (level - 1) : 0;
        }
        int buys = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int index = static_cast<int>(i);
            std::int32_t rubies = 0;
            const int n = BuysOf<double>(index, table[i].coinsCost, d.coinsPriceList[i],
                                         GrownCoinPrice, &coinsPaid) +
                          BuysOf<std::int32_t>(index, table[i].rubiesCost, d.rubiesPriceList[i],
                                               GrownRubyPrice, &rubies);
            rubiesPaid += rubies;
            buys += n;
            boughtWorth += n * (std::int64_t{1} << index);
        }
        EXPECT_EQ(worth, boughtWorth) << "the board and the prices are of different saves";
        if (MissionManager::instance) {  // the missions join the scene with their window
            EXPECT_EQ(store().GetInt("missionNum3"), buys) << "buys counted are not buys made";
        }

        // Rubies: the start plus the gifts claimed, less every price paid.
        const int claimed = store().GetInt(LevelUpBonus::kClaimedKey);
        const auto& gifts = ConfigManager::Get().LevelUpBonusList;
        std::int64_t earned = kStartRubies;
        int giftMats = 0;
        for (int level = 2; level <= claimed; ++level) {
            earned += gifts.at(static_cast<std::size_t>(level - 2)).rubies;
            giftMats += gifts.at(static_cast<std::size_t>(level - 2)).mats != 0 ? 1 : 0;
        }
        for (int level = 2; level <= d.shopBuffLv; ++level)
            rubiesPaid += d.BuffLvCost.at(static_cast<std::size_t>(level - 2));
        for (int boost = 0; boost < d.rubiesSpeedCount; ++boost)
            rubiesPaid += RubiesSpeedCostFor(boost);
        EXPECT_EQ(d.rubies + rubiesPaid, earned) << "rubies lost or paid twice";
        EXPECT_EQ(d.matCount, kFirstMats + giftMats) << "a gift's mat lost or given twice";
        EXPECT_GE(d.playerLevel, claimed) << "a gift claimed for a level never reached";
        if (d.rubiesSpeedCount > 0) {
            EXPECT_GT(d.speedUpSec, 0) << "a boost paid for but lost";
        }
        // Coins: every coin ever added is in the total, so the balance is the start plus the
        // total less the prices paid.
        EXPECT_NEAR(d.coins, 5000 + d.total_coins - coinsPaid, 1e-6 * (5000 + d.total_coins))
            << "coins and prices are of different saves";
    }

    // The session, on a store that records what each flush commits.
    std::vector<Entries> PlaySession() {
        std::vector<Entries> commits;
        auto recording = std::make_unique<CommitRecordingStore>(commits);
        WriteSessionStart(*recording);
        commits.push_back(recording->AllEntries());  // a kill at the first flush leaves the start
        StartGameOn(std::move(recording));
        WaitForFreeBoard();
        HomeController& home = HomeController::Get();

        home.CheckAndSpawnNewAxe(0, false, {0, 0});  // the HUD's buy: coins
        EXPECT_TRUE(DragAxe(0, 1));                  // a merge into level 2
        game().Advance(1);
        home.CheckAndSpawnNewAxe(kRubyRow, false, {0, 0});  // rubies; a point towards level 2
        EXPECT_TRUE(game().Press("ShopBtn"));
        game().Advance(0.4);
        EXPECT_TRUE(AxeShopManager::Get().IsOpen());
        AxeShopManager::Get().BuyKnifeClick(0, {0, 0});         // a box for coins
        AxeShopManager::Get().BuyKnifeClick(kRubyRow, {0, 0});  // one for rubies: level 2
        EXPECT_TRUE(game().Press("BuffBtn"));
        EXPECT_TRUE(game().Press("CloseBtn"));  // the boxes open; then the gift shows
        EXPECT_TRUE(game().AdvanceUntil(
            [] { return LevelUpBonus::Get().closeBtn->activeInHierarchy(); }, 5));
        EXPECT_TRUE(game().Press("ClaimBtn"));
        SpeedUpManager::Get().BuySpeedX2();
        game().Advance(2);
        game().Quit();

        // The session did all it meant to; otherwise the checks below check less than they say.
        EXPECT_EQ(data().shopBuffLv, 2);
        EXPECT_EQ(data().rubiesSpeedCount, 1);
        EXPECT_EQ(data().matCount, kFirstMats + 1);
        EXPECT_EQ(store().GetInt(LevelUpBonus::kClaimedKey), 2);
        if (MissionManager::instance) {
            EXPECT_EQ(store().GetInt("missionNum3"), 4);
        }
        return commits;
    }
};

TEST_F(SaveCrashTest, EveryStateAKillCanLeaveLoadsWholeAndPaysNothingTwice) {
    const std::vector<Entries> commits = PlaySession();
    for (std::size_t n = 0; n < commits.size(); ++n) {
        const std::string when =
            "killed at flush " + std::to_string(n + 1) + " of " + std::to_string(commits.size());
        auto left = engine::MakeMemoryPreferences();
        WriteEntries(*left, commits[n]);
        StartGameOn(std::move(left));
        WaitForFreeBoard();
        ExpectWholeState(when);
        ASSERT_TRUE(ErrorLines().empty()) << when << ": " << ErrorLines().front();

        // A gift the kill left unclaimed is offered again; claimed, it is paid once.
        if (data().playerLevel > store().GetInt(LevelUpBonus::kClaimedKey)) {
            ASSERT_TRUE(game().AdvanceUntil(
                [] { return LevelUpBonus::Get().closeBtn->activeInHierarchy(); }, 5))
                << when;
            ASSERT_TRUE(game().Press("ClaimBtn"));
        }
        Restart();
        WaitForFreeBoard();
        ExpectWholeState(when + ", after the next run");
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
