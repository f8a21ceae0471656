// Addresses from data files open only as plain web addresses, and the desktop's helper programs
// get their arguments as they are, with no shell in between.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/ProgramLauncher.h"
#include "platform/engine/Random.h"
#include "platform/engine/WebAddress.h"
#include "platform/store/MemoryPreferences.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"

namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithoutControlCharactersAreWebAddresses) {
    struct Case {
        // A std::string rather than a char pointer, because one case holds a zero byte in the
        // middle: its length of 22 is 20 for the address, one for the zero and one for the x.
        std::string url;
        bool web;
    };
    const std::vector<Case> cases{
        {"https://www.quillmoor.example/", true},
        {"http://example.org/a?b=c&d", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://example.org/a b;rm -rf x", true},  // never reaches a shell: harmless
        {"https://", false},
        {"http:/example.org", false},
        {"market://details?id=com.quillmoor.zarvok", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help https://example.org", false},
        {"https://example.org/\nsecond line", false},
        {std::string("https://example.org/\0x", 22), false},
        {"https://example.org/\x7f", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsWebAddress(c.url), c.web) << c.url;
}

// The device is given the preferences, the random source and the log from outside, so they are
// declared first and outlive it. Comparing whole lists shows that the refused address was not
// recorded as opened and that the accepted one logged no error.
TEST(WebAddress, TheDeviceRefusesAnythingElseWithOneErrorLine) {
    engine::MemoryPreferences prefs;
    engine::Random random(1);
    zarvok_test::CaptureLog log;
    engine::StandardDevice device(prefs, random, "English", &log);
    EXPECT_FALSE(device.OpenURL("file:///home/player/.ssh/id_rsa"));
    EXPECT_TRUE(device.OpenURL("https://example.org/"));
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"https://example.org/"});
    EXPECT_EQ(log.errors, std::vector<std::string>{"Refused to open \"file:///home/player/.ssh/"
                                                   "id_rsa\": only http and https addresses are "
                                                   "opened"});
}

TEST(ProgramLauncher, PassesEachArgumentAsItIs) {
    zarvok_test::TempDir dir;
    // A shell would split this name at the space and the semicolon and run the part in $( ),
    // creating several files. Passed as one argument, it names a single file.
    const std::string tricky = (dir.path() / "a b;touch injected $(touch subst)").string();
    engine::ProgramLauncher launcher;
    std::string error;
    ASSERT_TRUE(launcher.Start("touch", {tricky}, error)) << error;
    // The program runs on its own, so its file may appear after Start returns. Polling every 10 ms
    // for up to about 5 seconds avoids a fixed wait.
    for (int i = 0; i < 500 && !std::filesystem::exists(tricky); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(tricky));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1) << "a shell took the argument apart";
    // The injected names are relative, so a shell would create them in the working directory,
    // outside the folder counted above.
    EXPECT_FALSE(std::filesystem::exists("injected"));
    EXPECT_FALSE(std::filesystem::exists("subst"));
}

// The failure must come back from Start itself, with the program's name in the message so that the
// reader knows what is missing.
TEST(ProgramLauncher, AProgramThatIsNotThereIsAnErrorNotACrash) {
    engine::ProgramLauncher launcher;
    std::string error;
    EXPECT_FALSE(launcher.Start("zarvok-no-such-opener", {"https://example.org/"}, error));
    EXPECT_NE(error.find("zarvok-no-such-opener"), std::string::npos) << error;
}

}  // namespace
