// Saving that starts to fail during play (a full disk, the browser refusing to store the copy)
// reaches the player as a tip, once for each spell of failures.
#include <memory>
#include <string>

#include "MainSceneFixture.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Ui.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"
#include "shell/TipsManager.h"
#include "sqlite_fault_vfs.h"

namespace Quillmoor::Zarvok::test {
namespace {

constexpr const char* kSaveFailedTip = "Progress cannot be saved right now. The game keeps trying.";

class SavingFailureTipTest : public MainSceneTest {
protected:
    void SetUp() override {
        engine::StoreOptions options;
        options.copyFails = [this] { return copyFails; };
        StartGameOn(
            engine::OpenSqlitePreferences((dir.path() / "zarvok.db").string(), log, options));
        game().Advance(12);  // the loading screen and any tip of the start are gone
    }
    // A change the game saves; true when the store took it.
    void SaveAChange() {
        store().SetInt("probe", ++changes);
        store().Flush();
        game().Advance(0.5);
    }
    std::string Tip() {
        return Shown("TipsUI") ? Plus::TipsManager::Get().messageTransform->text() : "";
    }
    void LetTheTipGo() { game().Advance(10); }

    zarvok_test::TempDir dir;
    zarvok_test::CaptureLog log;
    zarvok_test::FaultyDisk disk{dir.path()};
    bool copyFails = false;
    int changes = 0;
};

TEST_F(SavingFailureTipTest, AFullDiskIsToldOnceUntilSavingWorksAgain) {
    SaveAChange();
    EXPECT_EQ(Tip(), "");

    disk.diskFull = true;
    SaveAChange();
    EXPECT_EQ(Tip(), kSaveFailedTip);
    LetTheTipGo();
    SaveAChange();  // the same spell of failures
    EXPECT_EQ(Tip(), "");

    disk.diskFull = false;
    SaveAChange();
    EXPECT_EQ(Tip(), "");
    disk.diskFull = true;
    SaveAChange();  // a new spell
    EXPECT_EQ(Tip(), kSaveFailedTip);
}

TEST_F(SavingFailureTipTest, ACopyThatFailsAfterTheCommitIsToldToo) {
    copyFails = true;
    game().Advance(0.5);
    EXPECT_EQ(Tip(), kSaveFailedTip);
    LetTheTipGo();
    copyFails = false;
    game().Advance(0.5);
    copyFails = true;
    game().Advance(0.5);
    EXPECT_EQ(Tip(), kSaveFailedTip);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
