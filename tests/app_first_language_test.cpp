// The game started in its window as a player starts it, on a fresh save, in a desktop session
// whose locale is French: the first start chooses French and stores it; the stored choice then
// outlasts a change of the locale.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app_run_game.h"
#include "platform_temp_dir.h"

namespace {

using zarvok_test::RunGame;

std::map<std::string, std::string> Desktop(const std::string& lang) {
    return {{"LANG", lang},
            {"LC_ALL", ""},
            {"LC_MESSAGES", ""},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"SDL_RENDER_DRIVER", "software"}};
}

std::string StoredLanguage(const std::string& dataDir, const std::filesystem::path& out) {
    const auto printed = RunGame({"--print-save", "--data-dir", dataDir}, out);
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    const std::string key = "\"userlanguage\":";
    const auto at = printed.out.find(key);
    if (at == std::string::npos) return "(none)";
    const auto open = printed.out.find('"', at + key.size());
    return printed.out.substr(open + 1, printed.out.find('"', open + 1) - open - 1);
}

TEST(FirstLanguage, AFrenchDesktopStartsTheGameInFrenchAndTheChoiceStays) {
    zarvok_test::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const std::vector<std::string> play{"--data-dir", data, "--seconds", "2", "--seed", "1"};
    const auto french = RunGame(play, dir.path(), Desktop("fr_FR.UTF-8"));
    ASSERT_EQ(french.exitCode, 0) << french.err;
    EXPECT_EQ(StoredLanguage(data, dir.path()), "French");

    const auto german = RunGame(play, dir.path(), Desktop("de_DE.UTF-8"));
    ASSERT_EQ(german.exitCode, 0) << german.err;
    EXPECT_EQ(StoredLanguage(data, dir.path()), "French");
}

}  // namespace
