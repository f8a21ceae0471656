// What the save store found at start-up reaches the player as a tip, once the game is up: that
// progress cannot be saved, or from when a damaged save was restored.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Ui.h"
#include "platform/store/PreferenceCache.h"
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

class StoreNoticeTip : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(StoreNoticeTip, IsShownOnceTheLoadingScreenIsGone) {
    engine::HeadlessGame game(MainSceneBuilder({}),
                              std::make_unique<TroubledStore>(GetParam().notices),
                              MainSceneOptions());
    game.RunFrames(1);
    game.Advance(4);  // the loading screen hides after 3 seconds
    ASSERT_FALSE(game.scene().FindIncludingInactive("LoadingUI")->activeInHierarchy());
    const bool shown = game.scene().FindIncludingInactive("TipsUI")->activeInHierarchy();
    EXPECT_EQ(shown ? Plus::TipsManager::Get().messageTransform->text() : "", GetParam().tip);
}

using Kind = engine::StoreNotice::Kind;
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreNoticeTip,
    ::testing::Values(NoticeCase{"AllWell", {}, ""},
                      NoticeCase{"CannotSave",
                                 {{Kind::kCannotSave, "disk I/O error"}},
                                 "Progress cannot be saved right now. The game keeps trying."},
                      NoticeCase{
                          "Restored",
                          {{Kind::kRestoredFromBackup, "2026-03-04 21:15"}},
                          "Your save was damaged: the backup of 2026-03-04 21:15 was restored."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quillmoor::Zarvok::test
