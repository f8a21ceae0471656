// The video reward window for each reward mode: the mode's icon alone, its count (or none), the
// flying icons of its kind at 1.85 s or at the close, the close at 3.3 s, and nothing credited by
// the window itself.
#include <string>

#include "MainSceneFixture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "screens/FlyAniManager.h"
#include "screens/GetVideoRewardAnime.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok::test {
namespace {

using RewardWindow = MainSceneTest;

struct ModeCase {
    int mode;
    int puzzle;
    const char* icon;
    const char* count;  // nullptr: no count is shown
    int flyType;
    int flyCount;
    bool fliesEarly;
};

TEST_F(RewardWindow, EachModeShowsItsIconAndCountAndSendsItsIconsAtItsMoment) {
    const ModeCase cases[] = {
        {0, 0, "coinIcon", "x 2.5K", 0, 20, true},    {1, 0, "rubyIcon", "x 5", 2, 5, true},
        {2, 120, "speedIcon", "+120s", 1, 10, false}, {3, 0, "coinIcon", nullptr, 0, 10, false},
        {4, 0, "pointIcon", nullptr, 3, 10, false},   {5, 0, "rubyIcon", "x 40", 2, 10, false},
    };
    StartGame();
    game().Advance(3);  // the loading screen is gone
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        auto& window = GetVideoRewardAnime::Get();
        FlyAniManager& fly = FlyAniManager::Get();
        fly.SpawnType = -1;
        const int rubies = data().rubies;
        window.UIShow(c.mode, c.puzzle);
        // Modes 0 and 5 count what their caller paid; the caller writes it.
        if (c.mode == 0 || c.mode == 5) window.rewardCountTxt->SetText(c.count);
        ASSERT_TRUE(Popups::Get().IsOpen("GetVideoRewardAnime"));
        for (const char* icon : {"coinIcon", "speedIcon", "rubyIcon", "pointIcon"})
            EXPECT_EQ(Shown(icon), std::string(icon) == c.icon) << icon;
        game().Advance(0.4);
        EXPECT_EQ(Shown("rewardCountTxt"), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(window.rewardCountTxt->text(), c.count);
        }
        game().Advance(1.4);  // 1.8 s
        EXPECT_EQ(fly.SpawnType, -1);
        game().Advance(0.1);  // 1.9 s
        EXPECT_EQ(fly.SpawnType, c.fliesEarly ? c.flyType : -1);
        game().Advance(1.3);  // 3.2 s
        EXPECT_TRUE(Popups::Get().IsOpen("GetVideoRewardAnime"));
        game().Advance(0.2);  // 3.4 s
        EXPECT_FALSE(Popups::Get().IsOpen("GetVideoRewardAnime"));
        EXPECT_EQ(fly.SpawnType, c.flyType);
        EXPECT_EQ(fly.count, c.flyCount);
        EXPECT_EQ(data().rubies, rubies) << "the window only shows a reward";
        game().Advance(1);
    }
}

// "You received" stands above the amount, and the icons that fly out early burst from the reward's
// picture, which lies between the two lines: neither line is under the burst's middle.
TEST_F(RewardWindow, TheFirstLineStandsAboveTheAmountAndTheIconsBurstFromThePicture) {
    StartGame();
    game().Advance(3);
    auto& window = GetVideoRewardAnime::Get();
    window.UIShow(0, 0);
    window.rewardCountTxt->SetText("x 2.5K");
    game().Advance(0.4);
    const engine::Rect line = engine::UiScreenRect(*window.detailTxt1);
    const engine::Rect amount = engine::UiScreenRect(window.rewardCountTxt->gameObject());
    const engine::Rect picture = engine::UiScreenRect(*window.rewardImg);
    EXPECT_LT(line.y + line.height, picture.y) << "the line is above the picture";
    EXPECT_GT(amount.y, picture.y + picture.height / 2) << "the amount is below its middle";
    game().Advance(1.5);  // the early icons are out
    FlyAniManager& fly = FlyAniManager::Get();
    const engine::Vec3 from = scene().mainCamera()->ScreenToWorld(picture.center());
    EXPECT_NEAR(fly.start.x, from.x, 0.05);
    EXPECT_NEAR(fly.start.y, from.y, 0.05);
}

// Paid with rubies, the doubling thanks nobody for a video: the first line stays to the end.
TEST_F(RewardWindow, ARewardPaidWithRubiesKeepsSayingWhatWasReceived) {
    StartGame();
    game().Advance(3);
    auto& window = GetVideoRewardAnime::Get();
    window.UIShow(3, 0);
    window.PaidWithRubies();
    game().Advance(2.5);
    EXPECT_TRUE(window.detailTxt1->activeInHierarchy());
    EXPECT_FALSE(window.detailTxt2->activeInHierarchy());
    window.UIShow(3, 0);  // a watched one, next
    game().Advance(2.5);
    EXPECT_FALSE(window.detailTxt1->activeInHierarchy());
    EXPECT_TRUE(window.detailTxt2->activeInHierarchy());
}

TEST_F(RewardWindow, AModeOutsideTheTableOpensNothingAndSaysSo) {
    StartGame();
    game().Advance(3);
    GetVideoRewardAnime::Get().UIShow(6, 0);
    EXPECT_FALSE(Popups::Get().IsOpen("GetVideoRewardAnime"));
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0], "GetVideoRewardAnime: no reward mode 6");
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
