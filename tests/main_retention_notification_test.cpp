// Reminders on the main scene: leaving the game schedules the eight of the settings in their
// order, coming back or starting again cancels them, and the player's "Notice" switch keeps
// leaving and returning away from the schedule.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/text/Localization.h"
#include "retention/Notification.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Plus::Notification;

// Reads the fake notification service back as plain lists, in scheduling order, so a test can
// compare a whole schedule in one expectation.
class Reminders : public MainSceneTest {
protected:
    std::vector<double> PendingDelays() {
        std::vector<double> delays;
        // Fire times are absolute, so the clock must still stand where it stood at the leave for
        // these to equal the configured delays.
        for (const auto& pending : outside.notifications.pending)
            delays.push_back(pending.fireTime - game().clock().Now());
        return delays;
    }
    std::vector<std::string> PendingTexts() {
        std::vector<std::string> texts;
        for (const auto& pending : outside.notifications.pending) texts.push_back(pending.text);
        return texts;
    }
    std::string Text(const std::string& key) { return engine::Localization::Get().Get(key); }
    // Static, so it can be handed to StartGame as the store preparation and runs before the game
    // reads the switch.
    static void NoticeOff(engine::Preferences& store) { store.SetInt(Notification::kNoticeKey, 0); }
};

// Seconds from the moment of leaving, in scheduling order and not sorted by time: the first,
// 259200, is three days, the last, 20000, the soonest.
const std::vector<double> kDelays = {259200, 604800, 4500, 86400, 150000, 300000, 40000, 20000};

TEST_F(Reminders, LeavingSchedulesTheEightInOrderOnTheGamesChannelAndReturningCancelsThem) {
    StartGame();
    scene().ApplicationPause(true);
    EXPECT_EQ(PendingDelays(), kDelays);
    // Four texts serve eight reminders, starting at Notice03; Notice01 therefore stands at index
    // 2, with the 4500-second delay.
    EXPECT_EQ(PendingTexts(),
              (std::vector<std::string>{Text("Notice03"), Text("Notice04"), Text("Notice01"),
                                        Text("Notice02"), Text("Notice03"), Text("Notice04"),
                                        Text("Notice01"), Text("Notice02")}));
    for (const auto& pending : outside.notifications.pending) {
        EXPECT_EQ(pending.title, Text("NoticeTitle"));
        EXPECT_EQ(pending.channelId, "my_channel");
    }
    ASSERT_FALSE(outside.notifications.channels.empty());
    const engine::NotificationChannel& channel = outside.notifications.channels.back();
    EXPECT_EQ(channel.id, "my_channel");
    EXPECT_EQ(channel.name, "My Channel");
    EXPECT_EQ(channel.description, "My Channel Description");
    EXPECT_EQ(channel.importance, 4);

    scene().ApplicationPause(false);
    EXPECT_TRUE(outside.notifications.pending.empty());
}

TEST_F(Reminders, LeavingTwiceWithoutReturningKeepsOneSetOfEight) {
    StartGame();
    scene().ApplicationPause(true);
    // Moving the clock tells the two sets apart: a first set left in place would now read 259140
    // instead of 259200, and an added one would make sixteen entries.
    game().clock().Advance(60);
    game().Quit();
    EXPECT_EQ(PendingDelays(), kDelays);  // the second set, counted from the quit
}

TEST_F(Reminders, AStartCancelsWhatTheLastRunLeftWhateverTheSwitchSays) {
    for (const bool noticeOn : {true, false}) {
        // Planted anew before each start, so that only the start itself can have emptied the list.
        outside.notifications.pending = {{"my_channel", "left", "over", 1}};
        StartGame(noticeOn ? StorePreparation{} : StorePreparation{NoticeOff});
        EXPECT_TRUE(outside.notifications.pending.empty()) << "Notice " << noticeOn;
    }
}

TEST_F(Reminders, WithNoticeOffLeavingReturningAndQuittingLeaveTheScheduleUntouched) {
    StartGame(NoticeOff);
    const std::vector<engine::test::FakeNotifications::Scheduled> leftOver = {
        {"my_channel", "from", "elsewhere", kStartTime + 10}};
    // Planted after the start, because a start cancels pending reminders even with the switch off.
    outside.notifications.pending = leftOver;
    // Counted from here, as the start has already cancelled once or more.
    const int cancels = outside.notifications.cancels;
    scene().ApplicationPause(true);
    scene().ApplicationPause(false);
    game().SleepInBackground(3600);
    game().Quit();
    EXPECT_EQ(outside.notifications.cancels, cancels);
    ASSERT_EQ(outside.notifications.pending.size(), 1u);
    EXPECT_EQ(outside.notifications.pending[0].text, "elsewhere");
}

TEST_F(Reminders, TextsStayInTheLanguageTheyWereFirstLookedUpInUntilTheNextStart) {
    StartGame();
    const std::string english = Text("Notice01");
    scene().ApplicationPause(true);
    scene().ApplicationPause(false);
    ASSERT_TRUE(engine::Localization::Get().SetLanguage("fr"));
    // Without a differing French text, the check below would pass whichever language was used.
    ASSERT_NE(Text("Notice01"), english);
    scene().ApplicationPause(true);
    EXPECT_EQ(PendingTexts().at(2), english);

    Restart();  // the store keeps no language choice here: French is asked for again
    ASSERT_TRUE(engine::Localization::Get().SetLanguage("fr"));
    // The new run's first lookup comes with this leave, after the change to French, so the
    // reminder now matches the current language.
    scene().ApplicationPause(true);
    EXPECT_EQ(PendingTexts().at(2), Text("Notice01"));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
