// What the save store found at start-up reaches the player as a tip, once the game is up: that
// progress cannot be saved, or from when a damaged or a missing save was restored.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "app/DataDirectory.h"
#include "platform/engine/Ui.h"
#include "platform/store/PreferenceCache.h"
#include "platform/store/StoreBackups.h"
#include "platform_capture_log.h"
#include "platform_store_support.h"
#include "platform_temp_dir.h"
#include "shell/StoreNoticeTips.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

// A store in memory that reports what the real one reports after a troubled opening.
class TroubledStore final : public engine::PreferenceCache {
public:
    explicit TroubledStore(std::vector<engine::StoreNotice> notices)
        : notices_(std::move(notices)) {}
    void Flush() override {}
    std::vector<engine::StoreNotice> Notices() const override { return notices_; }

private:
    std::vector<engine::StoreNotice> notices_;
};

struct NoticeCase {
    const char* name;
    std::vector<engine::StoreNotice> notices;
    const char* tip;  // empty: none
};

// The tip shown once the game on `store` is up and its loading screen gone; empty: none.
std::string TipAfterTheLoadingScreen(std::unique_ptr<engine::Preferences> store) {
    engine::HeadlessGame game(MainSceneBuilder({}), std::move(store), MainSceneOptions());
    game.RunFrames(1);
    game.Advance(4);  // the loading screen hides after 3 seconds
    EXPECT_FALSE(game.scene().FindIncludingInactive("LoadingUI")->activeInHierarchy());
    const bool shown = game.scene().FindIncludingInactive("TipsUI")->activeInHierarchy();
    return shown ? Plus::TipsManager::Get().messageTransform->text() : "";
}

class StoreNoticeTip : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(StoreNoticeTip, IsShownOnceTheLoadingScreenIsGone) {
    EXPECT_EQ(TipAfterTheLoadingScreen(std::make_unique<TroubledStore>(GetParam().notices)),
              GetParam().tip);
}

using Kind = engine::StoreNotice::Kind;
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreNoticeTip,
    ::testing::Values(
        NoticeCase{"AllWell", {}, ""},
        NoticeCase{"CannotSave",
                   {{Kind::kCannotSave, "disk I/O error"}},
                   "Progress cannot be saved right now. The game keeps trying."},
        NoticeCase{"RestoredDamaged",
                   {{Kind::kRestoredDamaged, "2026-03-04 21:15"}},
                   "Your save was damaged: the backup of 2026-03-04 21:15 was restored."},
        NoticeCase{"RestoredMissing",
                   {{Kind::kRestoredMissing, "2026-03-04 21:15"}},
                   "Your save was missing: the backup of 2026-03-04 21:15 was restored."}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's own save folder, as a player leaves it: a save with progress backed up at a start,
// then lost or damaged. The tip says which, and from when the backup came back.
struct LostSave {
    const char* name;
    std::function<void(const std::filesystem::path& db)> inflict;
    const char* tip;  // before the backup's time
};

class RestoredSaveTip : public ::testing::TestWithParam<LostSave> {};

TEST_P(RestoredSaveTip, SaysWhetherTheSaveWasMissingOrDamaged) {
    namespace fs = std::filesystem;
    zarvok_test::TempDir dir;
    zarvok_test::CaptureLog log;
    const fs::path db = SaveDatabasePath(dir.path());
    const engine::StoreOptions options = GameStoreOptions(dir.path());
    const auto open = [&] { return engine::OpenSqlitePreferences(db.string(), log, options); };
    open()->SetInt("rubies", 77);
    open().reset();  // this start backs it up
    const auto backups = engine::ListBackups(db, options.backupsDir);
    ASSERT_EQ(backups.size(), 1u);
    const std::string when = engine::BackupTimeText(backups.front().time);
    for (const char* journal : {"-wal", "-shm"}) fs::remove(db.string() + journal);
    GetParam().inflict(db);
    auto store = open();
    ASSERT_EQ(store->GetInt("rubies"), 77);
    EXPECT_EQ(TipAfterTheLoadingScreen(std::move(store)), GetParam().tip + when + " was restored.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredSaveTip,
    ::testing::Values(
        LostSave{"Deleted", [](const std::filesystem::path& db) { std::filesystem::remove(db); },
                 "Your save was missing: the backup of "},
        LostSave{"CutToZeroBytes",
                 [](const std::filesystem::path& db) { std::filesystem::resize_file(db, 0); },
                 "Your save was missing: the backup of "},
        LostSave{"Overwritten",
                 [](const std::filesystem::path& db) {
                     zarvok_test::WriteFile(db, std::string(8192, '\x5a'));
                 },
                 "Your save was damaged: the backup of "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quillmoor::Zarvok::test
