// Sharing in the real desktop client: the invitation pressed in the settings window lands on the
// SDL clipboard, and the shared axe picture is a PNG in the pictures folder that opens as a
// picture of the axe's size.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/DesktopStandIns.h"
#include "app/MainScene.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/desktop/SdlClipboard.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WallClock.h"
#include "sdl_desktop_game.h"
#include "sdl_desktop_script.h"
#include "sdl_test_support.h"
#include "shell/Popups.h"
#include "shell/ShareManager.h"

namespace engine::sdl::test {
namespace {

using Quillmoor::Plus::ShareManager;
using Quillmoor::Zarvok::Popups;

// The pictures folder of the test's own for as long as it runs.
class PicturesFolderOverride {
public:
    // The old value is copied into a string before setenv, which may invalidate the pointer that
    // getenv returned.
    explicit PicturesFolderOverride(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("XDG_PICTURES_DIR")) saved_ = old;
        setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
    }
    ~PicturesFolderOverride() {
        if (saved_)
            setenv("XDG_PICTURES_DIR", saved_->c_str(), 1);
        else
            unsetenv("XDG_PICTURES_DIR");
    }

private:
    // Empty when the variable was not set at all, so the destructor can tell that from a variable
    // set to an empty string and removes it instead of restoring it.
    std::optional<std::string> saved_;
};

TEST(DesktopShare, TheInvitationIsOnTheClipboardAndThePictureOpens) {
    PreferWindowlessDrivers();
    zarvok_test::TempDir dir;
    // The test does not create this folder itself, so the share has to. The override is declared
    // after dir and so is undone before the directory goes.
    PicturesFolderOverride pictures(dir.path() / "Pictures");
    DesktopOptions options;
    options.startTime = ParseIsoLocalTime("2026-03-05T10:00:00");
    options.seed = 1;
    options.stepPerFrame = true;
    options.unpaced = true;
    std::string clipboard, expected, picture;
    FrameScript script;
    // The position of InviteBtn is read only when its click runs, half a second of game time after
    // the settings have opened.
    script.WaitFor("the board", BoardReady)
        .Click("SettingBtn")
        .WaitFor("the settings", [](Scene&) { return Popups::Get().IsOpen("SettingManager"); })
        .Wait(0.5)
        .Click("InviteBtn")
        .Do([&](Scene&, SDL_Renderer*) {
            expected = ShareManager::Get().ShareText();
            // SDL hands over a string that the caller must release with SDL_free. It is checked
            // for null first because a std::string cannot be made from a null pointer.
            char* text = SDL_GetClipboardText();
            clipboard = text ? text : "";
            SDL_free(text);
            // The picture is shared by a direct call, not by a click; the name left in image leads
            // to the source file compared below.
            ShareManager::Get().ShareImg();
            picture = ShareManager::Get().image;
        });
    options.onFrame = [&script](Scene& scene, SDL_Renderer* renderer) {
        return script(scene, renderer);
    };
    // The services are filled in before the scene is built from them, with the real SDL clipboard
    // function passed in.
    RunDesktop(options, [](Scene& scene) {
        OutsideServices services;
        Quillmoor::Zarvok::AddDesktopStandIns(scene, services, SetClipboardText);
        Quillmoor::Zarvok::BuildMainScene(scene, services);
    });
    EXPECT_EQ(script.failure(), "");
    // A game that ends early without the script giving up leaves failure() empty, so finished() is
    // checked too; the strings below are filled only by the last step.
    ASSERT_TRUE(script.finished());

    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(clipboard, expected);
    const std::filesystem::path saved = dir.path() / "Pictures" / "zarvok-axe_01.png";
    ASSERT_TRUE(std::filesystem::exists(saved));
    SurfacePtr opened(IMG_Load(saved.c_str()));
    ASSERT_NE(opened, nullptr) << IMG_GetError();
    ConsoleLog log;
    // Resolves the shared picture's name to its resource file, so the saved copy is measured
    // against the source and not against fixed numbers.
    const auto source = Resources(Resources::FindDefaultRoot(), log).Resolve(picture);
    ASSERT_TRUE(source.has_value());
    SurfacePtr original(IMG_Load(source->c_str()));
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(opened->w, original->w);
    EXPECT_EQ(opened->h, original->h);
    EXPECT_GT(opened->w, 0);
}

}  // namespace
}  // namespace engine::sdl::test
