// Pictures kept stretched between frames: a kept copy must give the very pixels the renderer
// draws when it stretches the picture itself, whatever the tint, blend and scale mode, the
// part of the picture, the fraction of the position and size, the edges of the canvas and the
// clip; and a copy is kept only where that holds.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/desktop/StretchedCopies.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

// Draws one picture over one striped board, first by SDL's software renderer alone and then
// through StretchedCopies, and compares the two canvases row by row. The first test does this for
// combinations of canvas format, target, part, tint, blend, scale mode and clip; the second
// follows how many copies are kept from frame to frame. Only EndFrame marks the end of a frame, so
// where it is called decides what counts as drawn again. A copies object works on the renderer it
// was built with and must go before that renderer does.
constexpr int kWidth = 200, kHeight = 160;

// A translucent picture whose every pixel differs from its neighbours, so that any change in
// the sampling shows.
SDL_Texture* BusyPicture(SDL_Renderer* renderer) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 40, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may be larger than 4 × 64, so rows are found by it and not by
        // the width.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            // The factors keep the bytes in range: red ends at 63 × 4 = 252, green at 39 × 6 =
            // 234, and alpha runs from 40 to 40 + 215 = 255, so no pixel is wholly transparent.
            const Uint8 pixel[4] = {static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 6),
                                    static_cast<Uint8>((x * y) % 256),
                                    static_cast<Uint8>(40 + (x * 3 + y * 5) % 216)};
            std::memcpy(row + 4 * x, pixel, 4);
        }
    }
    // The texture takes its own copy of the pixels, so the surface may go on return. The caller
    // destroys the texture.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // as the game's pictures are
    return texture;
}

// Repaints the whole canvas with 40 opaque stripes, so nothing of an earlier drawing remains. The
// clip is lifted first: left on from the last drawing, it would keep the old pixels outside it.
void DrawBoard(SDL_Renderer* renderer) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (int stripe = 0; stripe < kHeight; stripe += 4) {
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(stripe), 90,
                               static_cast<Uint8>(255 - stripe), 255);
        const SDL_Rect band{0, stripe, kWidth, 4};
        SDL_RenderFillRect(renderer, &band);
    }
}

// Counts rows, not pixels, that differ. Both surfaces must be kWidth × kHeight in one format of 4
// bytes a pixel; only the pixels are compared, as padding at a row's end may hold anything.
int DifferingRows(const SDL_Surface& a, const SDL_Surface& b) {
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        differing +=
            std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, kWidth * 4) != 0;
    return differing;
}

struct Tint {
    Uint8 r, g, b, a;
};

class StretchedCopiesTest : public SdlTest {};

TEST_F(StretchedCopiesTest, AKeptCopyGivesThePixelsOfTheRenderersOwnStretch) {
    const SDL_FRect targets[] = {
        {10.6f, 20.3f, 150.7f, 33.2f},   // larger, at fractions
        {3.2f, 5.9f, 30.5f, 17.4f},      // smaller
        {-20.5f, 50.2f, 100.3f, 60.1f},  // off the left edge
        {150.2f, 120.8f, 90.4f, 70.3f},  // off the right and bottom edges
    };
    // The whole picture, a middle 8 pixels in from each edge, and a corner. The corner grows even
    // in the "smaller" target, from 8 × 8 to 30 × 17.
    const SDL_Rect parts[] = {{0, 0, 64, 40}, {8, 8, 48, 24}, {0, 0, 8, 8}};
    const Tint tints[] = {{255, 255, 255, 255}, {180, 120, 255, 128}, {255, 255, 255, 0}};
    struct Clip {
        bool on;
        SDL_Rect rect;
    };
    // The last clip spans x 30 to 90 and y 25 to 75: it cuts the first and third targets and
    // misses the other two, so no copy is expected under it.
    const Clip clips[] = {{false, {}}, {true, {0, 0, kWidth, kHeight}}, {true, {30, 25, 60, 50}}};
    int kept = 0;
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        for (const SDL_FRect& target : targets) {
            for (const SDL_Rect& part : parts) {
                for (const Tint& tint : tints) {
                    for (const SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
                        for (const SDL_ScaleMode scale :
                             {SDL_ScaleModeLinear, SDL_ScaleModeNearest}) {
                            for (const Clip& clip : clips) {
                                SurfacePtr surface(
                                    SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format));
                                // The renderer draws straight into the surface, which must outlive
                                // it.
                                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
                                ASSERT_NE(renderer, nullptr) << SDL_GetError();
                                SDL_Texture* picture = BusyPicture(renderer);
                                SDL_SetTextureBlendMode(picture, blend);
                                SDL_SetTextureScaleMode(picture, scale);
                                SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
                                SDL_SetTextureAlphaMod(picture, tint.a);
                                // The clip is set after the board because DrawBoard lifts it. SDL
                                // queues drawing commands, so without the flush the surface's
                                // pixels could be read before the picture is in them.
                                const auto draw = [&](auto&& copy) {
                                    DrawBoard(renderer);
                                    if (clip.on) SDL_RenderSetClipRect(renderer, &clip.rect);
                                    copy();
                                    SDL_RenderFlush(renderer);
                                };
                                draw([&] { SDL_RenderCopyF(renderer, picture, &part, &target); });
                                // The kept drawing goes to the same surface, so the direct one is
                                // set aside first.
                                const SurfacePtr direct(SDL_DuplicateSurface(surface.get()));
                                std::size_t keptNow = 0;
                                {
                                    // The block ends the copies' life while their renderer still
                                    // exists; the count is taken out before that.
                                    StretchedCopies copies(renderer);
                                    // A size must be drawn in two frames to be kept. The board is
                                    // repainted in each, so the surface compared below holds the
                                    // second frame alone.
                                    for (int frame = 0; frame < 2; ++frame) {
                                        draw([&] { copies.Copy(picture, &part, target); });
                                        copies.EndFrame();
                                    }
                                    keptNow = copies.kept();
                                }
                                const std::string where =
                                    "at " + std::to_string(target.x) + "," +
                                    std::to_string(target.y) + " part " + std::to_string(part.x) +
                                    " tint " + std::to_string(tint.a) + " blend " +
                                    std::to_string(blend) + " scale " + std::to_string(scale) +
                                    " clip " + std::to_string(clip.rect.w) + " format " +
                                    SDL_GetPixelFormatName(format);
                                EXPECT_EQ(DifferingRows(*direct, *surface), 0) << where;
                                // Kept only when sure to give the same pixels: a smooth stretch
                                // that no clip cuts (a nearest one is blended in one pass).
                                const SDL_Rect drawn{
                                    static_cast<int>(target.x), static_cast<int>(target.y),
                                    static_cast<int>(target.w), static_cast<int>(target.h)};
                                SDL_Rect inside{};
                                // The target at -20.5, 100.3 wide, is taken as -20 and 100. Under
                                // the clip of the whole canvas only 0 to 80 is left of it, so no
                                // copy is expected; with no clip the same target is kept, though
                                // the canvas edge cuts it.
                                const bool keeps =
                                    scale == SDL_ScaleModeLinear &&
                                    (!clip.on || (SDL_IntersectRect(&clip.rect, &drawn, &inside) &&
                                                  SDL_RectEquals(&inside, &drawn)));
                                EXPECT_EQ(keptNow, keeps ? 1u : 0u) << where;
                                kept += static_cast<int>(keptNow);
                                Uint8 r = 0, g = 0, b = 0, a = 0;
                                SDL_BlendMode blendAfter = SDL_BLENDMODE_INVALID;
                                SDL_GetTextureColorMod(picture, &r, &g, &b);
                                SDL_GetTextureAlphaMod(picture, &a);
                                SDL_GetTextureBlendMode(picture, &blendAfter);
                                EXPECT_TRUE(r == tint.r && g == tint.g && b == tint.b &&
                                            a == tint.a && blendAfter == blend)
                                    << "the picture's own tint changed, " << where;
                                // Destroying a renderer frees its textures too, so the picture has
                                // to go first.
                                SDL_DestroyTexture(picture);
                                SDL_DestroyRenderer(renderer);
                            }
                        }
                    }
                }
            }
        }
    }
    // Of 864 combinations 216 should keep a copy: 2 formats × 3 parts × 3 tints × 2 blends, times
    // the 4 targets with no clip and the 2 that lie wholly inside the canvas clip.
    EXPECT_GT(kept, 0);
}

// The steps share one copies object, so each starts from the history the last one left.
TEST_F(StretchedCopiesTest, OnlyPicturesDrawnAtOneSizeInTwoFramesAreKeptAndUnusedOnesGo) {
    SoftwareCanvas canvas(kWidth, kHeight);
    SDL_Texture* picture = BusyPicture(canvas.renderer());
    StretchedCopies copies(canvas.renderer());
    // Drawn at its own size: nothing to stretch, nothing kept.
    for (int frame = 0; frame < 3; ++frame) {
        // Sizes count without their fraction: 64.9 × 40.2 is 64 × 40, the picture's own size.
        copies.Copy(picture, nullptr, {5.5f, 5.5f, 64.9f, 40.2f});
        copies.EndFrame();
    }
    EXPECT_EQ(copies.kept(), 0u);
    // A size that changes every frame (a tween) is drawn directly; twice in one frame is once.
    for (int frame = 0; frame < 5; ++frame) {
        // The widths run 80, 81 and so on to 84. Were draws counted instead of frames, the second
        // one here would already make a copy.
        copies.Copy(picture, nullptr, {10, 10, 80.f + frame, 50});
        copies.Copy(picture, nullptr, {40, 60, 80.f + frame, 50});
        copies.EndFrame();
    }
    EXPECT_EQ(copies.kept(), 0u);
    // The same size in two frames, anywhere: kept once for every place.
    copies.Copy(picture, nullptr, {10, 10, 120, 70});
    copies.EndFrame();
    // 120.9 × 70.5 counts as 120 × 70, the size of the frame before, so the copy is made during
    // this call, before the frame ends; the next draw shares it.
    copies.Copy(picture, nullptr, {30.7f, 12.2f, 120.9f, 70.5f});
    copies.Copy(picture, nullptr, {0, 80, 120, 70});
    EXPECT_EQ(copies.kept(), 1u);
    // The first of these calls ends the frame that last used the copy. The loop makes kKeepFrames
    // - 1 calls, which the copy must survive; the one after the check is number kKeepFrames and
    // drops it.
    for (std::uint64_t frame = 1; frame < StretchedCopies::kKeepFrames; ++frame) copies.EndFrame();
    EXPECT_EQ(copies.kept(), 1u) << "dropped before its time";
    copies.EndFrame();
    EXPECT_EQ(copies.kept(), 0u);
    SDL_DestroyTexture(picture);
}

}  // namespace
}  // namespace engine::sdl::test
