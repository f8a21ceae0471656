/*
 * Gets a text's layout from layouts_, walks its lines from top to bottom and draws the texture
 * runs_ holds for each run, gathering the covered and inked rectangles on the way. EndFrame passes
 * the end of the frame on to both caches.
 */
#include "platform/desktop/TextPainter.h"

#include <algorithm>

#include "platform/desktop/PictureDrawing.h"

namespace engine::sdl {

TextPainter::Drawn TextPainter::Draw(std::string_view text, const TextLook& look, SDL_FRect box,
                                     float scale, Color color, bool fitToBox) {
    const SDL_FRect none{box.x + box.w / 2, box.y + box.h / 2, 0, 0};
    const Drawn nothing{none, none};
    if (text.empty() || color.a <= 0 || scale <= 0) return nothing;
    // A box 300 wide at scale 1.5 gives the layout 200 to fit in; its measures are multiplied by
    // scale again below.
    const Vec2 fitIn = fitToBox ? Vec2{box.w / scale, box.h / scale} : Vec2{0, 0};
    const FittedLayout& laid =
        layouts_.Get(text, {look.script, look.pixelSize, look.smallest, look.bold}, fitIn);
    if (laid.text.lines.empty()) return nothing;

    const float height = laid.text.height * scale;
    float top = box.y + (box.h - height) / 2;
    SDL_FRect covered{box.x + box.w, top, 0, height};
    float right = box.x, inkTop = box.y + box.h, inkBottom = box.y;
    for (const LaidOutLine& line : laid.text.lines) {
        float x = LineStart(look.align, laid.text.rightToLeft && look.mirrors, box.x, box.w,
                            line.width * scale);
        covered.x = std::min(covered.x, x);
        right = std::max(right, x + line.width * scale);
        const float middle = top + line.height * scale / 2;
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            const TextCache::Rendered& rendered =
                runs_.Get(line.runs[i], laid.fit.pixelSize, look.bold);
            if (rendered.texture) {
                Placement placement;
                // Puts the inked rows where the full line would have had them: 40 tall with inkTop
                // 9 at scale 1, the texture starts 11 above the middle.
                placement.rect = {x, middle + (rendered.inkTop - rendered.height / 2.f) * scale,
                                  rendered.width * scale, rendered.inkHeight * scale};
                DrawPicture(renderer_, rendered.texture, placement, color);
                inkTop = std::min(inkTop, placement.rect.y);
                inkBottom = std::max(inkBottom, placement.rect.y + placement.rect.h);
            }
            // Advances by the layout's width even for a run without a texture, so blank runs keep
            // their room.
            x += line.widths[i] * scale;
        }
        top += line.height * scale;
    }
    covered.w = std::max(0.f, right - covered.x);
    // If nothing had ink, inkTop is still the box's bottom and inkBottom its top, which gives a
    // height of 0.
    const SDL_FRect inked{covered.x, std::min(inkTop, inkBottom), covered.w,
                          std::max(0.f, inkBottom - inkTop)};
    return {covered, inked, &laid};
}

void TextPainter::EndFrame() {
    runs_.EndFrame();
    layouts_.EndFrame();
}

}  // namespace engine::sdl
