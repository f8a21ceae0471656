// Full screen on an X display that no window manager runs (a kiosk, a bare X server): the window
// really covers the display, SDL's idea of its size is the size it has, and F11 again gives the
// window back. The size is read from the X server itself, not from SDL.
//
// These tests need such a display; the test list runs them under xvfb-run (see CMakeLists.txt),
// and elsewhere they are disabled.
#include <gtest/gtest.h>

#include "platform/desktop/DesktopWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
// Last: Xlib defines macros (None, Status, Bool) that clash with the names above.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine::sdl::test {
namespace {

struct Size {
    int width = 0, height = 0;
    friend bool operator==(Size, Size) = default;
    friend std::ostream& operator<<(std::ostream& out, Size s) {
        return out << s.width << "x" << s.height;
    }
};

class X11FullScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        SDL_Rect bounds;
        ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
        display_ = {bounds.w, bounds.h};
    }
    void TearDown() override { SDL_Quit(); }

    // Lets the X server and SDL catch up with what was asked of them.
    static void Settle() {
        for (int i = 0; i < 30; ++i) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            SDL_Delay(10);
        }
    }
    // The window's size as the X server has it.
    static Size RealSize(const DesktopWindow& window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window.window(), &info)) return {};
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
            return {};
        return {attributes.width, attributes.height};
    }
    // What SDL draws into: the renderer's output.
    static Size DrawnSize(const DesktopWindow& window) {
        Size size;
        SDL_GetRendererOutputSize(window.renderer(), &size.width, &size.height);
        return size;
    }
    static Size SdlSize(const DesktopWindow& window) {
        const WindowSize size = window.size();
        return {size.width, size.height};
    }

    ConsoleLog log_;
    Resources resources_{Resources::FindDefaultRoot(), log_};
    Size display_;
};

TEST_F(X11FullScreen, DISABLED_F11CoversTheDisplayAndGivesTheWindowBack) {
    DesktopOptions options;
    options.window = {540, 960};
    DesktopWindow window(options, resources_, log_);
    ASSERT_TRUE(window.ok());
    Settle();
    ASSERT_EQ(RealSize(window), (Size{540, 960}));

    window.ToggleFullscreen();
    Settle();
    EXPECT_EQ(RealSize(window), display_);
    EXPECT_EQ(SdlSize(window), display_);
    EXPECT_EQ(DrawnSize(window), display_);

    window.ToggleFullscreen();
    Settle();
    EXPECT_EQ(RealSize(window), (Size{540, 960}));
    EXPECT_EQ(SdlSize(window), (Size{540, 960}));
    EXPECT_EQ(DrawnSize(window), (Size{540, 960}));
}

TEST_F(X11FullScreen, DISABLED_AGameStartedInFullScreenGetsItsWindowBack) {
    DesktopOptions options;
    options.window = {540, 960};
    options.fullscreen = true;
    DesktopWindow window(options, resources_, log_);
    ASSERT_TRUE(window.ok());
    Settle();
    EXPECT_EQ(RealSize(window), display_);
    EXPECT_EQ(DrawnSize(window), RealSize(window));

    window.ToggleFullscreen();
    Settle();
    EXPECT_EQ(RealSize(window), (Size{540, 960}));
    EXPECT_EQ(SdlSize(window), (Size{540, 960}));
    EXPECT_EQ(DrawnSize(window), (Size{540, 960}));
}

}  // namespace
}  // namespace engine::sdl::test
