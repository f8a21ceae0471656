// The desktop client on a fresh save in a session whose locale is French: the first start
// chooses French and stores it; the stored choice then outlasts a change of the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/MainScene.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "platform/sdl/DesktopClient.h"
#include "platform/sdl/SdlSession.h"
#include "platform_temp_dir.h"

namespace engine::sdl::test {
namespace {

// The locale variables as a desktop session would set them, for as long as it lives.
class SessionLocale {
public:
    SessionLocale() {
        for (int i = 0; i < 3; ++i)
            if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
    }
    ~SessionLocale() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    void Lang(const char* value) { setenv("LANG", value, 1); }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(DesktopLanguage, AFrenchSessionStartsInFrenchAndTheChoiceStays) {
    PreferWindowlessDrivers();
    SessionLocale locale;
    zarvok_test::TempDir dir;
    DesktopOptions options;
    options.storePath = dir.path() / "zarvok.db";
    options.startTime = ParseIsoLocalTime("2026-03-05T10:00:00");
    options.seed = 1;
    options.stepPerFrame = true;
    options.unpaced = true;
    options.frames = 30;
    std::string shown;
    options.onFrame = [&shown](Scene&, SDL_Renderer*) {
        shown = Localization::instance->currentLanguage();
        return true;
    };
    ConsoleLog log;

    locale.Lang("fr_FR.UTF-8");
    ASSERT_EQ(RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})), 0);
    EXPECT_EQ(shown, "fr");
    EXPECT_EQ(OpenSqlitePreferences(options.storePath.string(), log)->GetString("userlanguage"),
              "French");

    locale.Lang("de_DE.UTF-8");
    ASSERT_EQ(RunDesktop(options, Quillmoor::Zarvok::MainSceneBuilder({})), 0);
    EXPECT_EQ(shown, "fr");
    EXPECT_EQ(OpenSqlitePreferences(options.storePath.string(), log)->GetString("userlanguage"),
              "French");
}

}  // namespace
}  // namespace engine::sdl::test
