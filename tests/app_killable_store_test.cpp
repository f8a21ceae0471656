// The scripted game's store keeps on disk what a killed process would leave there: the keys of
// the last commit, nothing written after it.
#include <gtest/gtest.h>

#include <memory>

#include "app/script/KillableStore.h"
#include "platform/engine/Preferences.h"

namespace Quillmoor::Zarvok {
namespace {

class KillableStoreTest : public ::testing::Test {
protected:
    KillableStoreTest() {
        auto disk = engine::MakeMemoryPreferences();
        disk->SetInt("rubies", 5);
        disk->SetString("gone", "x");
        disk_ = disk.get();
        store_ = std::make_unique<KillableStore>(std::move(disk));
    }
    engine::Preferences* disk_;
    std::unique_ptr<KillableStore> store_;
};

TEST_F(KillableStoreTest, AKillLeavesTheLastCommitAndNothingAfterIt) {
    EXPECT_EQ(store_->GetInt("rubies"), 5);
    store_->SetInt("rubies", 15);
    store_->DeleteKey("gone");
    EXPECT_EQ(disk_->GetInt("rubies"), 5);  // not committed yet
    store_->Flush();
    EXPECT_EQ(disk_->GetInt("rubies"), 15);
    EXPECT_FALSE(disk_->HasKey("gone"));

    store_->SetInt("rubies", 25);
    store_->SetString("missionRLv0", "1");
    store_->Kill();
    EXPECT_EQ(store_->GetInt("rubies"), 15);
    EXPECT_FALSE(store_->HasKey("missionRLv0"));
    // The dead game runs nothing more: what is flushed now is an edit of the save.
    store_->SetInt("missionNum0", 119);
    store_->Flush();
    EXPECT_EQ(disk_->GetInt("missionNum0"), 119);
    store_->Freeze();  // the dead game's teardown
    store_->SetInt("rubies", 35);
    store_->Flush();
    EXPECT_EQ(disk_->GetInt("rubies"), 15);
}

}  // namespace
}  // namespace Quillmoor::Zarvok
