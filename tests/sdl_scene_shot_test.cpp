// A picture of a scene played without a window: the frame the desktop client would draw, at the
// scene's own size, written as PNG; and a clear refusal where there is nothing to draw with or
// nowhere to write.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "platform/desktop/SceneShot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

constexpr Rgba kBackground{51, 102, 153, 255};

class SceneShotTest : public ::testing::Test {
protected:
    SceneShotTest() {
        scene_.SetScreen({360, 640});
        auto& camera = scene_.CreateObject("Camera").AddComponent<Camera>();
        camera.background = {0.2f, 0.4f, 0.6f, 1};
        scene_.Frame(SecondsToTicks(1.0 / 60));  // as a played scene is: past its first frame
    }
    RecordingLog log_;
    TestAssets assets_{log_};
    Scene scene_{Services{.log = &log_, .resources = &assets_.resources()}};
    zarvok_test::TempDir out_;
};

TEST_F(SceneShotTest, WritesTheFrameAtTheScenesSize) {
    const auto file = out_.path() / "shot.png";
    std::string error;
    ASSERT_TRUE(SaveSceneShot(scene_, file, error)) << error;
    SurfacePtr picture(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 360);
    EXPECT_EQ(picture->h, 640);
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(PixelAt(*pixels, 180, 320), kBackground);
}

TEST_F(SceneShotTest, NowhereToWriteOrNothingToDrawWithIsAnError) {
    std::string error;
    EXPECT_FALSE(SaveSceneShot(scene_, out_.path() / "no" / "such" / "folder.png", error));
    EXPECT_FALSE(error.empty());
    Scene bare{Services{.log = &log_}};
    error.clear();
    EXPECT_FALSE(SaveSceneShot(bare, out_.path() / "bare.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine::sdl::test
