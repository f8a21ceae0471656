#pragma once
// Shared by the desktop backend's tests: SDL brought up window-less (offscreen video, software
// drawing, dummy audio — unless the caller's environment says otherwise), a software canvas to
// draw a scene on and read its pixels, and solid test pictures written to a temporary folder.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/FrameCapture.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlSession.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform_temp_dir.h"

namespace engine::sdl::test {

struct Rgba {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
    friend std::ostream& operator<<(std::ostream& out, Rgba c) {
        return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a)
                   << ")";
    }
};

inline Rgba PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    const Uint8* p = row + x * 4;  // RGBA32: bytes in r, g, b, a order
    return {p[0], p[1], p[2], p[3]};
}

// A folder of assets for one test, with solid pictures made on demand.
class TestAssets {
public:
    explicit TestAssets(Log& log) : resources_(dir_.path(), log) {}
    Resources& resources() { return resources_; }
    const std::filesystem::path& root() const { return dir_.path(); }
    // Writes pictures/<name>.png, `width` × `height`, all one colour.
    void Picture(const std::string& name, int width, int height, Rgba color) const {
        Framed(name, width, height, color, color, 0);
    }
    // The same without an alpha channel: a picture known to hide what is under it.
    void OpaquePicture(const std::string& name, int width, int height, Rgba color) const {
        Write(name, width, height, color, color, 0, SDL_PIXELFORMAT_RGB24);
    }
    // The same with a frame `border` pixels wide in `outer` around an `inner` middle.
    void Framed(const std::string& name, int width, int height, Rgba outer, Rgba inner,
                int border) const {
        Write(name, width, height, outer, inner, border, SDL_PIXELFORMAT_RGBA32);
    }

private:
    void Write(const std::string& name, int width, int height, Rgba outer, Rgba inner, int border,
               Uint32 format) const {
        const auto file = dir_.path() / "pictures" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format);
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, outer.r, outer.g, outer.b, outer.a));
        const SDL_Rect middle{border, border, width - 2 * border, height - 2 * border};
        SDL_FillRect(surface, &middle,
                     SDL_MapRGBA(surface->format, inner.r, inner.g, inner.b, inner.a));
        ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    zarvok_test::TempDir dir_;
    Resources resources_;
};

// A software renderer drawing into a surface of a given size, as the client's window would.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}
    ~SoftwareCanvas() { SDL_DestroyRenderer(renderer_); }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }
    // What was drawn so far.
    SurfacePtr Read() const {
        std::string error;
        SurfacePtr frame = ReadFrame(renderer_, error);
        EXPECT_TRUE(frame) << error;
        return frame;
    }

private:
    SurfacePtr surface_;
    SDL_Renderer* renderer_;
};

// SDL for the length of one test.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session_.ok()) << session_.failure(); }

private:
    struct Drivers {
        Drivers() { PreferWindowlessDrivers(); }
    } drivers_;  // before the session, which reads them

protected:
    SdlSession session_;
};

// The game's own assets drawn by the desktop renderer on a software canvas of a given size, SDL
// up window-less: the base of a fixture that draws the real scene (check `session_.ok()` in
// its SetUp).
class GameAssetsCanvas {
protected:
    GameAssetsCanvas(int width, int height) : canvas_(width, height) {}

private:
    struct Drivers {
        Drivers() { PreferWindowlessDrivers(); }
    } drivers_;  // before the session, which reads them

protected:
    SdlSession session_;
    RecordingLog log_;
    Resources resources_{Resources::FindDefaultRoot(), log_};
    SoftwareCanvas canvas_;
    SdlRenderer renderer_{canvas_.renderer(), resources_, log_};
};

}  // namespace engine::sdl::test
