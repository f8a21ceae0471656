// Sharing on the desktop: the pictures folder found as the XDG user directories name it, the
// picture saved there as a PNG under a name of its own, the text put on the clipboard, a tip
// saying where each went, and a folder that cannot be written told as a share that went nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/DesktopStandIns.h"
#include "app/MainScene.h"
#include "main_board_support.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Ui.h"
#include "platform/services/DesktopShare.h"
#include "platform/services/PicturesFolder.h"
#include "platform/text/Localization.h"
#include "platform_temp_dir.h"
#include "shell/ShareManager.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Environment = std::map<std::string, std::string>;

// The reader holds its own copy of the map, so a temporary can be passed in, as Start does. A
// missing name gives nullopt, which stays distinct from a variable set to an empty string.
engine::EnvironmentReader From(const Environment& environment) {
    return [environment](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional(found->second);
    };
}

// Binary mode keeps the bytes unchanged for comparing pictures; a file that cannot be opened reads
// as an empty string.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PicturesFolder, FollowsTheXdgUserDirectories) {
    zarvok_test::TempDir dir;
    const std::filesystem::path home = dir.path() / "home";
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(dir.path() / "cfg");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. The two settings files name different folders, which shows which one was used.
    std::ofstream(home / ".config/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    std::ofstream(dir.path() / "cfg/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/pics\"\n";
    struct Case {
        Environment environment;
        std::filesystem::path folder;
    };
    const std::string h = home.string(), cfg = (dir.path() / "cfg").string();
    // An absolute XDG_PICTURES_DIR beats the settings file, while a relative one is ignored in
    // favour of it. A config directory without the file leads to Pictures under the home, not back
    // to .config, and with no variables the result is empty.
    for (const Case& c : {
             Case{{{"HOME", h}}, home / "Bilder"},
             Case{{{"HOME", h}, {"XDG_CONFIG_HOME", cfg}}, "/srv/pics"},
             Case{{{"HOME", h}, {"XDG_PICTURES_DIR", "/mnt/shots"}}, "/mnt/shots"},
             Case{{{"HOME", h}, {"XDG_PICTURES_DIR", "relative/shots"}}, home / "Bilder"},
             Case{{{"HOME", h}, {"XDG_CONFIG_HOME", h + "/nowhere"}}, home / "Pictures"},
             Case{{}, ""},
         })
        EXPECT_EQ(engine::PicturesFolder(From(c.environment)), c.folder) << c.folder;
}

TEST(PicturesFolder, ReadsOnlyWellFormedSettingsOfUserDirs) {
    // Need not exist, as only text is parsed here.
    const std::filesystem::path home = "/home/p";
    struct Case {
        const char* text;
        std::optional<std::filesystem::path> folder;
    };
    // The last valid setting wins, and $HOME/ gives the home without a trailing slash, which path
    // comparison would count as a difference. Unquoted, relative and commented-out values give
    // nothing, nor does $HOMEX, which merely begins like $HOME.
    for (const Case& c : {
             Case{"XDG_PICTURES_DIR=\"$HOME/Pictures\"", home / "Pictures"},
             Case{"XDG_PICTURES_DIR=\"$HOME/\"", home},
             Case{"XDG_PICTURES_DIR=\"/data/p\"\nXDG_PICTURES_DIR=\"$HOME/later\"", home / "later"},
             Case{"XDG_PICTURES_DIR=$HOME/Pictures", std::nullopt},
             Case{"XDG_PICTURES_DIR=\"$HOMEX/Pictures\"", std::nullopt},
             Case{"XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
             Case{"# XDG_PICTURES_DIR=\"/x\"", std::nullopt},
             Case{"", std::nullopt},
         })
        EXPECT_EQ(engine::PicturesDirInUserDirs(c.text, home), c.folder) << c.text;
}

// The main scene with the desktop's stand-ins, its pictures folder and clipboard the test's own.
class DesktopShareTest : public ::testing::Test {
protected:
    void Start(const std::filesystem::path& pictures) {
        auto prefs = engine::MakeMemoryPreferences();
        // The unlocked level 12 is what the picture's file name, zarvok-axe_12, is checked
        // against.
        WriteBoard(*prefs, Board({1, 0, 0, 0}).Unlocked(12));
        prefs->SetInt("AutoShowRate", 1);
        // Destroys the old game first; the assignment alone would build the new one while the old
        // still existed, and the managers are reached through a single Get().
        game_.reset();
        game_ = std::make_unique<engine::HeadlessGame>(
            [this, pictures](engine::Scene& scene) {
                engine::OutsideServices standIns;
                AddDesktopStandIns(scene, standIns, [this](const std::string& text, std::string&) {
                    clipboard_ = text;
                    return true;
                });
                // The cast relies on AddDesktopStandIns having put a DesktopShare there. The
                // replaced environment holds nothing but the test's folder, so the user's own
                // pictures folder is not written to.
                static_cast<engine::DesktopShare*>(standIns.share)->environment =
                    From({{"XDG_PICTURES_DIR", pictures.string()}});
                BuildMainScene(scene, standIns);
            },
            std::move(prefs), MainSceneOptions());
        game_->Advance(3);
    }
    std::string Tip() { return Plus::TipsManager::Get().messageTransform->text(); }
    std::string Text(const char* key) { return engine::Localization::Get().Get(key); }

    zarvok_test::TempDir dir_;
    // Empty until something is copied, which tells no copy apart from a copy of empty text.
    std::optional<std::string> clipboard_;
    // Declared last and so destroyed first, while the clipboard its callback writes to and the
    // temporary folder still exist.
    std::unique_ptr<engine::HeadlessGame> game_;
};

TEST_F(DesktopShareTest, APictureIsSavedAsAPngInThePicturesFolderAndTheTipSaysWhere) {
    // Neither folder level exists yet, so sharing has to create both.
    const std::filesystem::path pictures = dir_.path() / "Pictures" / "new";
    Start(pictures);
    Plus::ShareManager& share = Plus::ShareManager::Get();
    share.ShareImg();
    const std::filesystem::path first = pictures / "zarvok-axe_12.png";
    ASSERT_TRUE(std::filesystem::exists(first));
    const std::string source =
        Slurp(game_->scene().services().resources->Resolve(share.image).value());
    EXPECT_EQ(Slurp(first), source);
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(Slurp(first).substr(1, 3), "PNG");
    game_->Advance(0.2);
    EXPECT_EQ(Tip(), engine::FormatPlaceholders(Text("TipSharedPicture"), {first.string()}));

    game_->Advance(4);
    share.ShareImg();  // a second share keeps the first picture
    EXPECT_TRUE(std::filesystem::exists(pictures / "zarvok-axe_12-2.png"));
    EXPECT_EQ(Slurp(first), source);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        files += entry.is_regular_file();
    // Two shares make two files; a temporary file left over from writing would be counted as a
    // third.
    EXPECT_EQ(files, 2) << "a partial file was left behind";
}

TEST_F(DesktopShareTest, TheTextGoesToTheClipboard) {
    Start(dir_.path() / "Pictures");
    Plus::ShareManager::Get().ShareString();
    ASSERT_TRUE(clipboard_.has_value());
    EXPECT_EQ(*clipboard_, Plus::ShareManager::Get().ShareText());
    // rfind with position 0 tests only the start, so the shared text must begin with the
    // translated message.
    EXPECT_EQ(clipboard_->rfind(Text("ShareMsg"), 0), 0u);
    game_->Advance(0.2);
    EXPECT_EQ(Tip(), Text("TipSharedText"));
}

TEST_F(DesktopShareTest, AFolderThatCannotBeMadeIsAShareThatWentNowhere) {
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the test runs with.
    const std::filesystem::path blocker = dir_.path() / "file";
    std::ofstream(blocker) << "not a folder";
    Start(blocker / "Pictures");
    Plus::ShareManager::Get().ShareImg();
    game_->Advance(0.2);
    EXPECT_EQ(Tip(), Text("TipShareFailed"));
    EXPECT_TRUE(game_->log().Contains("Share: cannot make"));
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
