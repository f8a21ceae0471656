// The device stand-in: a stable installation id, recorded links, the language of the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/engine/Device.h"
#include "platform/engine/LocaleLanguage.h"
#include "platform/engine/Random.h"
#include "platform/store/MemoryPreferences.h"
#include "platform_capture_log.h"

namespace {

TEST(StandardDevice, MakesTheIdOnceKeepsItInTheStoreAndFlushes) {
    engine::MemoryPreferences prefs;
    engine::Random random(9);
    engine::StandardDevice device(prefs, random, "English");
    const std::string id = device.UniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(prefs.GetString("deviceId"), id);
    EXPECT_EQ(prefs.flushCount(), 1);
    // The second request finds the stored id, so nothing is written and the flush count below
    // stays at 1.
    EXPECT_EQ(device.UniqueIdentifier(), id);
    EXPECT_EQ(prefs.flushCount(), 1);

    // A differently seeded generator over the same store still yields the old id, which shows that
    // the store decides. The same generator over an empty store yields another one.
    engine::Random otherRandom(10);
    EXPECT_EQ(engine::StandardDevice(prefs, otherRandom, "English").UniqueIdentifier(), id);
    engine::MemoryPreferences freshInstall;
    EXPECT_NE(engine::StandardDevice(freshInstall, otherRandom, "English").UniqueIdentifier(), id);
}

// On a machine without a browser the address is taken but nothing opens it: the caller hears so.
TEST(StandardDevice, AnAddressNoBrowserTookIsAFailedOpen) {
    engine::MemoryPreferences prefs;
    engine::Random random(1);
    zarvok_test::CaptureLog log;
    engine::StandardDevice device(prefs, random, "English", &log);
    device.SetBrowserAvailable(false);
    EXPECT_FALSE(device.OpenURL("https://example.org/"));
    EXPECT_EQ(log.errors, std::vector<std::string>{"No browser took https://example.org/"});
}

TEST(StandardDevice, OpenUrlIsLoggedAndRecorded) {
    engine::MemoryPreferences prefs;
    engine::Random random(1);
    zarvok_test::CaptureLog log;
    engine::StandardDevice device(prefs, random, "German", &log);
    // The space, the semicolon and the words after them must reach the log and the list as one
    // unchanged string.
    EXPECT_TRUE(device.OpenURL("https://example.org/a b;rm -rf x"));
    EXPECT_EQ(log.infos, std::vector<std::string>{"Open URL: https://example.org/a b;rm -rf x"});
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"https://example.org/a b;rm -rf x"});
    EXPECT_EQ(device.Language(), "German");
    EXPECT_FALSE(device.QuitRequested());
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
}

TEST(LanguageFromLocale, NamesTheGamesLanguages) {
    // Case and separator do not matter (FR_fr, zh-tw), and an encoding or @ suffix is ignored. The
    // region decides only between the two Chinese entries: TW and HK give ChineseTW, while CN, SG
    // or no region give Chinese. Greek, C, POSIX and the empty string fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},
        {"fr_FR", "French"},
        {"FR_fr.utf8", "French"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ja_JP.eucJP", "Japanese"},
        {"ko_KR", "Korean"},
        {"zh_CN.UTF-8", "Chinese"},
        {"zh", "Chinese"},
        {"zh_SG", "Chinese"},
        {"zh_TW.UTF-8", "ChineseTW"},
        {"zh_HK", "ChineseTW"},
        {"zh-tw", "ChineseTW"},
        {"id_ID.UTF-8", "Indonesian"},
        {"in", "Indonesian"},
        {"sr_RS@latin", "Serbian"},
        {"cy_GB", "Welsh"},
        {"sw_KE", "Swahili"},
        {"ar_EG.UTF-8", "Arabic"},
        {"en_GB.UTF-8", "English"},
        {"el_GR.UTF-8", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(engine::LanguageFromLocale(locale), language) << locale;
}

class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            // The value is copied into a string because a later setenv or unsetenv may invalidate
            // the pointer getenv returned.
            if (const char* value = std::getenv(kVariables[i])) saved_[i] = value;
        }
    }
    // A variable that was unset before the test is unset again rather than set to an empty string,
    // since the two are different states.
    ~LocaleEnvironment() override {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }
    // A null argument unsets the variable and "" sets it to an empty value, so a test can try
    // both. The order of the arguments must match kVariables.
    static void Set(const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {lcAll, lcMessages, lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(kVariables[i], values[i], 1);
            else
                unsetenv(kVariables[i]);
        }
    }

private:
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvironment, LcAllThenLcMessagesThenLang) {
    Set("it_IT.UTF-8", "fr_FR", "de_DE");
    EXPECT_EQ(engine::StandardDevice::LanguageFromEnvironment(), "Italian");
    // An LC_ALL that is set but empty does not count, so the choice passes on to LC_MESSAGES.
    Set("", "fr_FR", "de_DE");
    EXPECT_EQ(engine::StandardDevice::LanguageFromEnvironment(), "French");
    Set(nullptr, nullptr, "de_DE");
    EXPECT_EQ(engine::StandardDevice::LanguageFromEnvironment(), "German");
    Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(engine::StandardDevice::LanguageFromEnvironment(), "English");
}

}  // namespace
