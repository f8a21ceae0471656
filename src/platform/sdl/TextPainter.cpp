/*
 * Lays out a label's runs on one line and draws them in two passes. The first fetches each texture
 * from the cache and adds up the widths, because the starting x depends on the total; the second
 * draws from left to right.
 */
#include "platform/sdl/TextPainter.h"

#include <algorithm>

#include "platform/sdl/PictureDrawing.h"

namespace engine::sdl {

SDL_FRect TextPainter::DrawRuns(const std::vector<TextRun>& runs, const TextLook& look,
                                SDL_FRect box, float scale, Color color) {
    if (runs.empty() || color.a <= 0 || scale <= 0)
        return {box.x + box.w / 2, box.y + box.h / 2, 0, 0};
    // These pointers lead into the cache's map, so EndFrame must not run before the drawing loop
    // is done.
    line_.clear();
    float width = 0;
    for (const TextRun& run : runs) {
        const TextCache::Rendered& rendered = cache_.Get(run, look);
        if (!rendered.texture) continue;
        line_.push_back(&rendered);
        width += rendered.width * scale;
    }
    if (FontNeeds(runs.front().script).rightToLeft) std::reverse(line_.begin(), line_.end());

    // With box.x 100, box.w 200 and a width of 50, x is 175 centred, 100 left and 250 right.
    // Centred text wider than the box sticks out equally on both sides.
    float x = box.x + (box.w - width) / 2;
    if (look.align == Text::Align::Left) x = box.x;
    if (look.align == Text::Align::Right) x = box.x + box.w - width;
    const float centreY = box.y + box.h / 2;
    SDL_FRect covered{x, centreY, width, 0};
    for (const TextCache::Rendered* rendered : line_) {
        covered.h = std::max(covered.h, rendered->height * scale);
        Placement placement;
        placement.rect = {x, centreY - rendered->height * scale / 2, rendered->width * scale,
                          rendered->height * scale};
        DrawPicture(renderer_, rendered->texture, placement, color);
        x += placement.rect.w;
    }
    covered.y = centreY - covered.h / 2;
    return covered;
}

}  // namespace engine::sdl
