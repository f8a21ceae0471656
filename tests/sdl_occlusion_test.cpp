// What an opaque picture hides is left out of the drawing before it: the pictures' opaque inner
// rectangles, the output pixels a stretched one is certain to cover, and the dim drawn around
// them, which must give the very pixels of the whole dim drawn under the picture.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/desktop/OpaqueCore.h"
#include "platform/desktop/PictureDrawing.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Owned = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A panel picture: opaque, with see-through corners cut `corner` pixels deep, a see-through
// frame `frame` pixels wide and, when asked, a see-through hole in the middle.
Owned Panel(int width, int height, int corner, bool hole = false, int frame = 0) {
    Owned panel(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(panel->pixels) + y * panel->pitch;
        for (int x = 0; x < width; ++x) {
            const bool cut = (std::min(x, width - 1 - x) + std::min(y, height - 1 - y)) < corner;
            const bool middle = hole && std::abs(x - width / 2) < 2 && std::abs(y - height / 2) < 2;
            const bool framed = std::min({x, y, width - 1 - x, height - 1 - y}) < frame;
            const Uint8 pixel[4] = {200, static_cast<Uint8>(x), static_cast<Uint8>(y),
                                    static_cast<Uint8>(cut || middle || framed ? 90 : 255)};
            std::memcpy(row + 4 * x, pixel, 4);
        }
    }
    return panel;
}

TEST(OpaqueInset, IsOneMoreThanTheDeepestSeeThroughRing) {
    EXPECT_EQ(OpaqueInset(Panel(40, 30, 0).get()), 0);
    // A corner cut of depth 6 along the diagonal reaches ring 2 (x = y = 2).
    EXPECT_EQ(OpaqueInset(Panel(40, 30, 6).get()), 3);
    EXPECT_EQ(OpaqueInset(Panel(40, 30, 6, true).get()), std::nullopt);
}

TEST(CoveredPixels, StayInsideTheOpaquePartWithAMarginForSmoothing) {
    // A 100 x 100 picture with an inset of 10 stretched three times: the opaque part spans
    // 30..270 of the target; two picture pixels (6) and one output pixel come off each side.
    const SDL_Rect covered = CoveredPixels({0.5f, 0.5f, 300, 300}, 100, 100, 10);
    EXPECT_EQ(covered.x, 38);
    EXPECT_EQ(covered.y, 38);
    EXPECT_EQ(covered.x + covered.w, 263);
    EXPECT_EQ(covered.y + covered.h, 263);
    EXPECT_EQ(CoveredPixels({0, 0, 20, 20}, 10, 10, 4).w, 0);  // nothing left: nothing hidden
}

TEST(OverwrittenPixels, AreInsideTheEdgesWhicheverWayTheyAreRounded) {
    struct Case {
        SDL_FRect target;
        SDL_Rect pixels;
    };
    for (const Case& c :
         {Case{{10.7f, 20.2f, 100.6f, 50.5f}, {11, 21, 99, 49}},
          Case{{10, 20, 100, 50}, {10, 20, 100, 50}},
          Case{{-5.5f, 0.4f, 20.2f, 10}, {-5, 1, 19, 9}}, Case{{3.9f, 3.9f, 0.5f, 9}, {}}}) {
        const SDL_Rect pixels = OverwrittenPixels(c.target);
        EXPECT_TRUE(pixels.x == c.pixels.x && pixels.y == c.pixels.y && pixels.w == c.pixels.w &&
                    pixels.h == c.pixels.h)
            << c.target.x << "," << c.target.y << ": " << pixels.x << "," << pixels.y << " "
            << pixels.w << "x" << pixels.h;
    }
}

TEST(HiddenUnder, TakesTheTurnAndTheRoundingIntoAccount) {
    const SDL_Rect hidden{100, 100, 200, 200};
    EXPECT_TRUE(HiddenUnder(hidden, {120, 120, 50, 50}));
    EXPECT_FALSE(HiddenUnder(hidden, {99.5f, 120, 50, 50}));     // its first column shows
    EXPECT_FALSE(HiddenUnder(hidden, {250, 120, 50, 50}));       // reaches the last column
    EXPECT_FALSE(HiddenUnder(hidden, {102, 150, 196, 20}, 30));  // turned, its ends show
    EXPECT_FALSE(HiddenUnder({}, {120, 120, 50, 50}));
}

class DimAroundAPanel : public SdlTest {
protected:
    // A busy board under it all, on a 540 x 960 canvas.
    static void DrawBusyBoard(SDL_Renderer* renderer) {
        for (int stripe = 0; stripe < 960; stripe += 8) {
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(stripe), 90,
                                   static_cast<Uint8>(255 - stripe / 4), 255);
            const SDL_Rect band{0, stripe, 540, 8};
            SDL_RenderFillRect(renderer, &band);
        }
    }
    static int DifferingRows(const SDL_Surface& a, const SDL_Surface& b) {
        int differing = 0;
        for (int y = 0; y < 960; ++y)
            differing +=
                std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                            static_cast<const Uint8*>(b.pixels) + y * b.pitch, 540 * 4) != 0;
        return differing;
    }
};

// The board, the dim and a panel over them, drawn twice: with the whole dim, and with the dim
// around the panel's covered pixels. Every pixel must come out the same.
TEST_F(DimAroundAPanel, GivesThePixelsOfTheWholeDim) {
    struct Case {
        SDL_FRect dim, panel;
    };
    for (const Case& c : {Case{{0, 0, 540, 960}, {30.4f, 120.7f, 480.3f, 720.6f}},
                          Case{{12.6f, 7.3f, 500.5f, 900.9f}, {-40, 300, 300, 500}},
                          Case{{0, 0, 540, 960}, {100, 100, 20, 20}}}) {
        Owned picture = Panel(128, 128, 12);
        const int inset = *OpaqueInset(picture.get());
        const SDL_Rect covered = CoveredPixels(c.panel, 128, 128, inset);
        SurfacePtr frames[2];
        for (int around = 0; around < 2; ++around) {
            SoftwareCanvas canvas(540, 960);
            SDL_Renderer* renderer = canvas.renderer();
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            DrawBusyBoard(renderer);
            DrawRectangle(renderer, c.dim, {0, 0, 0, 0.5f}, around ? covered : SDL_Rect{});
            Placement placement;
            placement.rect = c.panel;
            DrawPicture(renderer, texture, placement, {1, 1, 1, 1});
            frames[around] = canvas.Read();
            SDL_DestroyTexture(texture);
        }
        ASSERT_TRUE(frames[0] && frames[1]);
        EXPECT_EQ(DifferingRows(*frames[0], *frames[1]), 0)
            << "rows differ, panel at " << c.panel.x << "," << c.panel.y;
    }
}

// The same with the panel nine-sliced, its opaque middle copied unblended inside a see-through
// frame: the dim may leave out every pixel that middle is drawn on, and no other.
TEST_F(DimAroundAPanel, GivesThePixelsOfTheWholeDimUnderASlicedPanel) {
    const SDL_FRect panels[] = {{30.4f, 120.7f, 480.3f, 720.6f},
                                {10, 100, 500, 800},
                                {-40.5f, 300.2f, 300.9f, 500.5f},
                                {100.6f, 100.3f, 60.2f, 40.9f}};
    for (const SDL_FRect& panel : panels) {
        Owned picture = Panel(128, 128, 12, false, kSliceBorder);
        SurfacePtr frames[2];
        for (int around = 0; around < 2; ++around) {
            SoftwareCanvas canvas(540, 960);
            SDL_Renderer* renderer = canvas.renderer();
            TextureCache::Picture sliced;
            sliced.texture = SDL_CreateTextureFromSurface(renderer, picture.get());
            sliced.width = sliced.height = 128;
            sliced.opaqueMiddle = true;
            SDL_SetTextureBlendMode(sliced.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(sliced.texture, SDL_ScaleModeLinear);
            const float unitsToPixels = 0.75f;
            const SDL_Rect middle = OverwrittenPixels(MiddleOf(sliced, panel, unitsToPixels));
            ASSERT_GT(middle.w, 0);
            DrawBusyBoard(renderer);
            DrawRectangle(renderer, {0, 0, 540, 960}, {0, 0, 0, 0.5f},
                          around ? middle : SDL_Rect{});
            StretchedCopies copies(renderer);
            DrawSliced(copies, sliced, panel, unitsToPixels, {1, 1, 1, 1});
            frames[around] = canvas.Read();
            SDL_DestroyTexture(sliced.texture);
        }
        ASSERT_TRUE(frames[0] && frames[1]);
        EXPECT_EQ(DifferingRows(*frames[0], *frames[1]), 0)
            << "rows differ, panel at " << panel.x << "," << panel.y;
    }
}

}  // namespace
}  // namespace engine::sdl::test
