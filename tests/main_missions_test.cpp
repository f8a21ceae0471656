// The missions in the running game: rows filled from the store, the HUD marker, tiers claimed in
// turn with the rubies paid at the claim, the finished mission, the days-played count, and the
// reward window's staged count with the video that pays the reward once more.
#include <string>
#include <vector>

#include "FrameTimeline.h"
#include "main_board_support.h"
#include "platform/engine/Ui.h"
#include "retention/MissionItem.h"
#include "retention/MissionManager.h"
#include "retention/MissionRewardAnime.h"
#include "screens/MainUIManager.h"
#include "shell/DataManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

class MissionsTest : public BoardTest {
protected:
    void StartWithMerges(int merges, int level = 0, int rewardLevel = 0) {
        StartOn(Board({0, 0, 0, 0}), [=](engine::Preferences& store) {
            store.SetInt("missionNum0", merges);
            store.SetInt("missionLv0", level);
            store.SetInt("missionRLv0", rewardLevel);
        });
        Plus::DataManager::Get().isReady = true;
    }
    MissionItem& Row(int i) { return *MissionManager::Get().MissionList.at(i); }
    bool Marker() { return MainUIManager::Get().MissionTipsImg->activeSelf(); }
    bool ClaimShown(int i) { return Row(i).rewardBtn->activeSelf(); }
    void OpenList() {
        MissionManager::Get().UIShow();
        game().Advance(0.5);
    }
    void CloseRewardWindow() {
        MissionRewardAnime::Get().UIHide();
        game().Advance(0.1);
    }
};

TEST_F(MissionsTest, TheTwentyFifthMergeCompletesTheFirstTierAndLightsTheMarker) {
    StartWithMerges(23);
    MissionManager::Get().AddMissionNum(0);
    EXPECT_EQ(Row(0).missionNumLable->text(), "24");
    EXPECT_FLOAT_EQ(Row(0).Bar->value(), 24.0f / 25);
    EXPECT_FALSE(ClaimShown(0));
    EXPECT_FALSE(Marker());

    MissionManager::Get().AddMissionNum(0);
    EXPECT_EQ(store().GetInt("missionNum0"), 25);
    EXPECT_FLOAT_EQ(Row(0).Bar->value(), 1);
    EXPECT_TRUE(ClaimShown(0));
    EXPECT_TRUE(Marker());
    OpenList();
    EXPECT_FALSE(Marker());  // opening the list puts it out
    EXPECT_EQ(Row(0).missionLable->text(), "Merge axes 25 times");
}

TEST_F(MissionsTest, FiveClaimsPayTheTiersInTurnThenTheMissionStaysFull) {
    // 400 lies above the last target of 350, so the next tier is claimable as soon as one is paid.
    // Claims do not use up the merges: if they did, the first four tiers would take 375 and leave
    // 25, far short of 350.
    StartWithMerges(400);
    OpenList();
    const int rubies[] = {10, 20, 30, 40, 50};
    const int targets[] = {25, 50, 100, 200, 350};
    int paid = 0;
    for (int claim = 0; claim < 5; ++claim) {
        SCOPED_TRACE("claim " + std::to_string(claim + 1));
        EXPECT_EQ(Row(0).MTag, targets[claim]);
        ASSERT_TRUE(ClaimShown(0));
        EXPECT_EQ(Row(0).gemNumTxt->text(), std::to_string(rubies[claim]));
        // The first icon belongs to the first two tiers; the finished mission further down shows
        // the third.
        EXPECT_EQ(Row(0).icon1->activeSelf(), claim < 2);
        Row(0).GetReward();
        paid += rubies[claim];
        // Paid and stored at the claim, not by the window.
        EXPECT_EQ(store().GetInt("rubies"), paid);
        EXPECT_EQ(store().GetInt("missionLv0"), claim + 1);
        // The two stored levels part at the last claim: missionLv0 goes on to 5 while missionRLv0
        // stays at 4.
        EXPECT_EQ(store().GetInt("missionRLv0"), claim < 4 ? claim + 1 : 4);
        // Closed before the next claim, so that each round opens the window anew.
        CloseRewardWindow();
    }
    EXPECT_FALSE(ClaimShown(0));
    EXPECT_FLOAT_EQ(Row(0).Bar->value(), 1);
    EXPECT_TRUE(Row(0).icon3->activeSelf());
    EXPECT_FALSE(Row(0).icon1->activeSelf() || Row(0).icon2->activeSelf());
    const auto names = outside.analytics.EventNames();
    for (const char* event : {"MID0MRlv1", "MID0MRlv2", "MID0MRlv3", "MID0MRlv4"})
        EXPECT_NE(std::find(names.begin(), names.end(), event), names.end()) << event;

    // By now 10 + 20 + 30 + 40 + 50 = 150 rubies are paid, and the store must still hold 150 after
    // this call.
    Row(0).GetReward();  // a finished mission pays nothing more
    EXPECT_EQ(store().GetInt("rubies"), paid);
}

TEST_F(MissionsTest, TheFirstStartOfEachDayCountsOneDayPlayed) {
    StartWithMerges(0);
    EXPECT_EQ(store().GetInt("missionNum5"), 1);
    // One hour later is still the same day, so this second start must not count.
    Restart(3600);
    WaitForFreeBoard();
    EXPECT_EQ(store().GetInt("missionNum5"), 1);
    // A further 24 hours on the date has changed, and the count goes from 1 to 2.
    Restart(24 * 3600);
    game().Advance(3);
    EXPECT_EQ(store().GetInt("missionNum5"), 2);
}

// What the reward window's bar caption reads, one entry per change, over `seconds`.
std::vector<std::string> Captions(engine::HeadlessGame& game, double seconds) {
    std::vector<std::string> seen;
    const engine::Text& caption = *MissionRewardAnime::Get().sliderTxt;
    const double frame = 1.0 / 60;
    for (double t = 0; t < seconds; t += frame) {
        if (seen.empty() || seen.back() != caption.text()) seen.push_back(caption.text());
        game.RunFrames(1);
    }
    return seen;
}

// What the reward window shows: the bar's caption, the message line and the buttons that are up.
std::string RewardWindowState() {
    const MissionRewardAnime& window = MissionRewardAnime::Get();
    std::string shown = window.sliderTxt->text();
    int line = 1;
    for (const engine::GameObject* text :
         {window.detailTxt1, window.detailTxt2, window.detailTxt3, window.detailTxt4}) {
        if (text->activeInHierarchy() && text->localScale().x > 0)
            shown += " line" + std::to_string(line);
        ++line;
    }
    if (window.btnZone->activeInHierarchy()) shown += " buttons";
    if (!window.UIObj->activeSelf()) shown += " closed";
    return shown;
}

// Each step keeps its beat: the count 0.1 s apart once the ruby has popped (0.3 s), 0.75 s to the
// second line, the tease 0.4 s later in beats of 0.15 s, 0.75 s to the third line; after a video,
// the count at once, 0.75 s to the fourth line and 0.75 s more to the close.
TEST_F(MissionsTest, TheRewardWindowsStepsKeepTheirTime) {
    StartWithMerges(0);
    MissionRewardAnime& window = MissionRewardAnime::Get();
    window.UIShow(10);
    EXPECT_EQ(TimelineOf(game(), 3.5, RewardWindowState), (Timeline{{0, "0/10"},
                                                                    {18, "2/10 line1"},
                                                                    {24, "4/10 line1"},
                                                                    {30, "6/10 line1"},
                                                                    {36, "8/10 line1"},
                                                                    {42, "10/10 line1"},
                                                                    {87, "10/10 line2"},
                                                                    {111, "10/13 line2"},
                                                                    {120, "10/17 line2"},
                                                                    {129, "10/20 line2"},
                                                                    {174, "10/20 line3 buttons"}}));
    window.GetVideoReward();
    EXPECT_EQ(TimelineOf(game(), 2.5, RewardWindowState), (Timeline{{0, "12/20 line1"},
                                                                    {6, "14/20 line1"},
                                                                    {12, "16/20 line1"},
                                                                    {18, "18/20 line1"},
                                                                    {24, "20/20 line1"},
                                                                    {69, "20/20 line4"},
                                                                    {114, "20/20 closed"}}));
}

TEST_F(MissionsTest, TheRewardWindowCountsTeasesAndWaitsForItsButtons) {
    struct Case {
        int reward;
        std::vector<std::string> shown;
    } cases[] = {
        {10, {"0/10", "2/10", "4/10", "6/10", "8/10", "10/10", "10/13", "10/17", "10/20"}},
        {50, {"0/50", "10/50", "20/50", "30/50", "40/50", "50/50", "50/67", "50/85", "50/100"}},
        // Steps of nothing: the bar waits out its five steps, then shows the whole reward.
        {4, {"0/4", "4/4", "4/5", "4/6", "4/8"}},
    };
    StartWithMerges(0);
    MissionRewardAnime& window = MissionRewardAnime::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        const int rubies = data().rubies;
        window.UIShow(c.reward);
        EXPECT_EQ(Captions(game(), 4), c.shown);
        EXPECT_TRUE(window.btnZone->activeInHierarchy());
        EXPECT_TRUE(window.detailTxt3->activeInHierarchy());
        EXPECT_EQ(data().rubies, rubies) << "the window only shows the reward";
        window.UIHide();
        game().Advance(0.1);
        EXPECT_FALSE(window.UIObj->activeSelf());
    }
}

TEST_F(MissionsTest, AWatchedVideoPaysTheRewardOnceMoreAndTheWindowClosesItself) {
    StartWithMerges(0);
    MissionRewardAnime& window = MissionRewardAnime::Get();
    window.UIShow(10);
    game().Advance(4);
    ASSERT_TRUE(window.btnZone->activeInHierarchy());
    window.GetVideoReward();
    window.GetVideoReward();  // a second report of the same video
    EXPECT_EQ(data().rubies, 10);
    EXPECT_EQ(store().GetInt("rubies"), 10);
    EXPECT_FALSE(window.btnZone->activeInHierarchy());
    const auto shown = Captions(game(), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"12/20", "14/20", "16/20", "18/20", "20/20"}));
    EXPECT_FLOAT_EQ(window.mainSlider->value(), 1);
    game().Advance(1.6);
    EXPECT_FALSE(window.UIObj->activeSelf());
    window.GetVideoReward();  // too late: the window is closed
    EXPECT_EQ(data().rubies, 10);
}

TEST_F(MissionsTest, TheVideoButtonPlaysAModeFiveVideoWhoseRewardTheWindowPays) {
    StartWithMerges(30);
    ASSERT_EQ(outside.adverts.initializations.size(), 1u);
    outside.adverts.initializations[0]();
    game().RunFrames(1);
    auto ad = std::make_shared<engine::test::FakeRewardedAd>();
    outside.adverts.loads.at(0).answer(ad, std::nullopt);
    game().RunFrames(1);
    OpenList();
    Row(0).GetReward();
    MissionRewardAnime& window = MissionRewardAnime::Get();
    game().Advance(4);
    ASSERT_TRUE(window.videoBtn->activeInHierarchy());
    ASSERT_TRUE(game().PressOperation("MissionRewardAnime.BtnShowVideo"));
    ASSERT_EQ(ad->shows, 1);
    EXPECT_FALSE(window.videoBtn->activeInHierarchy());
    ad->earnedReward();
    game().RunFrames(1);
    EXPECT_EQ(store().GetInt("rubies"), 20);  // 10 at the claim, 10 for the video
    game().Advance(3);
    EXPECT_FALSE(window.UIObj->activeSelf());
}

TEST_F(MissionsTest, AVideoWatchedWhileTheCountRunsIsShownWhenItEnds) {
    StartWithMerges(0);
    MissionRewardAnime& window = MissionRewardAnime::Get();
    window.UIShow(20);
    game().Advance(0.5);
    window.GetVideoReward();
    EXPECT_EQ(data().rubies, 20);  // paid at once
    game().Advance(3.5);
    EXPECT_FALSE(window.btnZone->activeInHierarchy());
    EXPECT_EQ(window.sliderTxt->text(), "40/40");
    game().Advance(2);
    EXPECT_FALSE(window.UIObj->activeSelf());
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
