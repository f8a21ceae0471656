// The windows drawn with the pictures' stretched copies kept from earlier frames give the very
// pixels of their first frame, when every picture was stretched anew.
#include <gtest/gtest.h>

#include <string>

#include "sdl_hud_draw.h"

namespace Quillmoor::Zarvok::test {
namespace {

class StretchedWindowsTest : public HudDrawTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(StretchedWindowsTest, AWindowDrawnFromKeptCopiesIsTheWindowDrawnAnew) {
    StartWith(12345678);
    ASSERT_TRUE(game().PressOperation(GetParam()));
    game().Advance(0.5);  // the window has slid in
    Draw();
    const engine::sdl::SurfacePtr anew = canvas_.Read();
    EXPECT_EQ(renderer_.stretched().kept(), 0u);
    Draw();
    Draw();
    const engine::sdl::SurfacePtr kept = canvas_.Read();
    ASSERT_TRUE(anew && kept);
    // The rows' backgrounds, the buttons and the icons at least.
    EXPECT_GT(renderer_.stretched().kept(), 5u);
    EXPECT_EQ(Differing(*anew, *kept, {0, 0, 720, 1280}), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, StretchedWindowsTest,
                         ::testing::Values("MainUIManager.OpenAxeShopUI",
                                           "MainUIManager.OpenMissionUI",
                                           "MainUIManager.OpenSettingUI",
                                           "MainUIManager.OpenSpeedUpUI"));

}  // namespace
}  // namespace Quillmoor::Zarvok::test
