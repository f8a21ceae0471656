// Reminders on the desktop: a minimised window shows one that comes due through the notification
// service of the session bus (a private bus with a stand-in service here), and what is still
// waiting at the end becomes timers of the user's service manager (stand-in programs here that
// write down the arguments they were given).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/desktop/DesktopReminders.h"
#include "platform/desktop/ReminderTimers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"
#include "platform/text/Localization.h"
#include "retention/Notification.h"
#include "sdl_desktop_game.h"
#include "sdl_desktop_script.h"
#include "sdl_session_bus.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

namespace fs = std::filesystem;

// Of three reminders, those at 0.5 s and 1.5 s fall within the two seconds the window is minimised
// and must be shown; the one at 600 s must not.
TEST(DesktopReminders, AMinimisedWindowShowsAReminderThatComesDueOnTheSessionBus) {
    PreferWindowlessDrivers();
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.ok()) << "dbus-daemon did not start";
    zarvok_test::TempDir dir;
    // This process's session bus is the private one, and there is no service manager.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    // The server is declared after the bus and so is destroyed before it. It has to be ready
    // before the game runs, or a due reminder would find no receiver.
    StandInNotificationServer server(bus.address());
    ASSERT_TRUE(server.ready());

    // Without timers, reminders can only be shown by this process. The object is declared outside
    // the scene's builder because the scene keeps using it while the game runs.
    DesktopReminders reminders(std::nullopt);
    std::string title, soonText, laterText;
    // whileAway is filled by the step that follows the minimising one, afterReturn one second of
    // game time later, so equal sizes mean that nothing more arrived after the return.
    std::vector<StandInNotificationServer::Received> whileAway, afterReturn;
    FrameScript script;
    script.WaitFor("the board", BoardReady)
        .Do([&](Scene&, SDL_Renderer* renderer) {
            // The expected texts are read inside the running game, so they are in whatever
            // language it is using.
            title = Localization::Get().Get("NoticeTitle");
            soonText = Localization::Get().Get("Notice01");
            laterText = Localization::Get().Get("Notice02");
            PushWindowEvent(renderer, SDL_WINDOWEVENT_MINIMIZED);
            // Two seconds leave half a second of margin after the second reminder, due at 1.5 s.
            SDL_AddTimer(
                2000,
                [](Uint32, void* window) -> Uint32 {
                    PushWindowEvent(static_cast<SDL_Renderer*>(window), SDL_WINDOWEVENT_RESTORED);
                    return 0;
                },
                renderer);
        })
        .Do([&](Scene&, SDL_Renderer*) { whileAway = server.received(); })
        .Wait(1.0)
        .Do([&](Scene&, SDL_Renderer*) { afterReturn = server.received(); });
    DesktopOptions options;
    options.startTime = ParseIsoLocalTime("2026-03-05T10:00:00");
    options.seed = 1;
    options.stepPerFrame = true;
    options.unpaced = true;
    options.onFrame = [&script](Scene& scene, SDL_Renderer* renderer) {
        return script(scene, renderer);
    };
    // The reminders are attached to the scene before the game is built with them. The component's
    // list is replaced right after building, before the window is minimised.
    const auto build = [&reminders](Scene& scene) {
        reminders.Attach(scene);
        Quillmoor::Zarvok::BuildMainScene(scene, {.notifications = &reminders});
        // One reminder soon after leaving, one much later.
        scene.FindIncludingInactive("Notification")
            ->GetComponent<Quillmoor::Plus::Notification>()
            ->reminders = {{0.5, "Notice01"}, {1.5, "Notice02"}, {600, "Notice03"}};
    };
    EXPECT_EQ(RunDesktop(options, build), 0);
    EXPECT_EQ(script.failure(), "");

    // This has to stop the test on a wrong count, because the lines below index both entries.
    ASSERT_EQ(whileAway.size(), 2u);
    EXPECT_EQ(whileAway[0].appName, "Zarvok");
    EXPECT_EQ(whileAway[0].summary, title);
    EXPECT_EQ(whileAway[0].body, soonText);
    EXPECT_EQ(whileAway[1].summary, title);
    EXPECT_EQ(whileAway[1].body, laterText);
    EXPECT_EQ(afterReturn.size(), 2u);  // the return cancelled the one still waiting
}

// Stand-ins for systemd-run and systemctl: each writes its arguments, one per line, to a file.
class ServiceManagerStandIn {
public:
    // Writes three shell programs that answer --version with, for example, "systemd 252 (252.1)"
    // and exit without recording it, so a version query does not show up in Calls. Other calls are
    // appended to the program's record with a NUL after each argument and a newline after the
    // call: "stop x" becomes "stop\0x\0\n".
    explicit ServiceManagerStandIn(int version) {
        for (const char* name : {"systemd-run", "systemctl", "notify-send"}) {
            const fs::path program = dir_.path() / name;
            // The temporary stream is closed when this statement ends, so the script is complete
            // before it is made executable.
            std::ofstream(program) << "#!/bin/sh\n"
                                      "if [ \"$1\" = --version ]; then echo 'systemd "
                                   << version << " (" << version << ".1)'; exit 0; fi\n"
                                   << "printf '%s\\0' \"$@\" >> '" << Record(name).string()
                                   << "'\nprintf '\\n' >> '" << Record(name).string() << "'\n";
            ::chmod(program.c_str(), 0755);
        }
    }
    // The prefix is the start of each unit name, so reminder 3 becomes the unit
    // zarvok-reminder-test-3.
    ReminderTimers Timers() const {
        return ReminderTimers(
            {dir_.path() / "systemd-run", dir_.path() / "systemctl", dir_.path() / "notify-send"},
            "zarvok-reminder-test-");
    }
    // Every call of `name`: its arguments.
    std::vector<std::vector<std::string>> Calls(const std::string& name) const {
        // A program that recorded no call has no file, and the result is then empty.
        std::vector<std::vector<std::string>> calls;
        std::ifstream in(Record(name), std::ios::binary);
        std::vector<std::string> call;
        std::string argument;
        // get() is used because >> would skip spaces and newlines, which are part of the
        // arguments.
        for (char c; in.get(c);) {
            if (c == '\0') {
                call.push_back(argument);
                // A newline ends the call only when no argument has been begun; inside an argument
                // it is text. That keeps "${PATH}\nback" whole, but a recorded argument must not
                // start with a newline.
                argument.clear();
            } else if (c == '\n' && argument.empty()) {
                calls.push_back(call);
                call.clear();
            } else {
                argument += c;
            }
        }
        return calls;
    }
    fs::path notifySend() const { return dir_.path() / "notify-send"; }

private:
    fs::path Record(const std::string& name) const { return dir_.path() / (name + ".calls"); }
    zarvok_test::TempDir dir_;
};

TEST(ReminderTimers, TextsReachTheTimerAsSingleArgumentsThatNoShellOrManagerRewrites) {
    const std::string title = "Zarvok $HOME";
    // Quotes, a semicolon, backticks, a variable, a newline, a double dash and a percent
    // specifier: each would change the text if a shell, an option parser or the service manager
    // interpreted it.
    const std::string text = "it's \"ready\"; rm -rf ~ `id` ${PATH}\nback -- %h";
    struct Case {
        int version;
        std::vector<std::string> switches;  // what makes "$" literal for that manager
        std::string title, text;
    };
    // For 252 each "$" is doubled, so "$HOME" is sent as "$$HOME"; for 254 the switch turns
    // expansion off and the texts go unchanged. "%h" is left as it is in both cases.
    const std::vector<Case> cases = {
        {252, {}, "Zarvok $$HOME", "it's \"ready\"; rm -rf ~ `id` $${PATH}\nback -- %h"},
        {254, {"--expand-environment=no"}, title, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ServiceManagerStandIn manager(c.version);
        ReminderTimers timers = manager.Timers();
        // The number 3 ends the unit name, and the delay of 4500.4 s is passed in whole seconds as
        // 4500s.
        ASSERT_TRUE(timers.Start(3, 4500.4, title, text));
        std::vector<std::string> expected = {"--user",
                                             "--quiet",
                                             "--collect",
                                             "--unit=zarvok-reminder-test-3",
                                             "--on-active=4500s",
                                             "--timer-property=AccuracySec=1s"};
        expected.insert(expected.end(), c.switches.begin(), c.switches.end());
        // The first "--" ends the options of systemd-run and the second those of notify-send, so a
        // title or text that begins with a dash is still taken as text.
        expected.insert(expected.end(), {"--", manager.notifySend().string(), "--app-name=Zarvok",
                                         "--", c.title, c.text});
        EXPECT_EQ(manager.Calls("systemd-run"), std::vector<std::vector<std::string>>{expected});
    }
}

TEST(ReminderTimers, EachDataFolderHasItsOwnStableNamesAndStopAllStopsThemAll) {
    EXPECT_EQ(ReminderTimers::UnitPrefixFor("/home/a/data"),
              ReminderTimers::UnitPrefixFor("/home/a/data"));
    EXPECT_NE(ReminderTimers::UnitPrefixFor("/home/a/data"),
              ReminderTimers::UnitPrefixFor("/home/b/data"));
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the name begins with this prefix.
    EXPECT_EQ(ReminderTimers::UnitPrefixFor("/x").rfind("zarvok-reminder-", 0), 0u);
    ServiceManagerStandIn manager(252);
    // One call with a wildcard covers the timers whatever their numbers, so the numbers of an
    // earlier run need not be known.
    manager.Timers().StopAll();
    EXPECT_EQ(manager.Calls("systemctl"),
              (std::vector<std::vector<std::string>>{
                  {"--user", "--quiet", "stop", "zarvok-reminder-test-*.timer"}}));
}

TEST(DesktopReminders, WhatIsStillWaitingAtTheEndIsHandedOverAndTheNextRunsFirstCancelStopsIt) {
    ServiceManagerStandIn manager(252);
    RecordingLog log;
    // Due times are absolute on this clock, which starts at 1000, so 1000 + 4500 is a delay of
    // 4500 s at the handover.
    VirtualWallClock clock(1000);
    Scene scene(Services{.clock = &clock, .log = &log});
    {
        // The block destroys the reminders before the records are read, so the count of starts
        // would also include any made on destruction.
        DesktopReminders reminders(manager.Timers());
        reminders.Attach(scene);
        reminders.CancelAll();
        reminders.CancelAll();  // only the first of a run looks for timers of the last one
        EXPECT_EQ(manager.Calls("systemctl").size(), 1u);
        // The later reminder is scheduled first on purpose: the checks below show that timers are
        // started and numbered in the order of scheduling, not of due time.
        reminders.Schedule("my_channel", "T", "later", 1000 + 20000);
        reminders.Schedule("my_channel", "T", "soon", 1000 + 4500);
        reminders.HandOver(log);
    }
    const auto starts = manager.Calls("systemd-run");
    ASSERT_EQ(starts.size(), 2u);
    // Index 3 is the unit name and index 4 the delay, in the argument order checked in full by the
    // test of the texts above; the reminder's text comes last.
    EXPECT_EQ(starts[0][3], "--unit=zarvok-reminder-test-1");
    EXPECT_EQ(starts[0][4], "--on-active=20000s");
    EXPECT_EQ(starts[0].back(), "later");
    EXPECT_EQ(starts[1][4], "--on-active=4500s");
    EXPECT_EQ(starts[1].back(), "soon");
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace engine::sdl::test
