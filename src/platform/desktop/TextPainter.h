#pragma once
// Puts laid-out texts on screen (TextLayout.h): line under line, centred vertically in the box,
// each line aligned horizontally inside it, its runs left to right in their visual order. Left
// and right alignment are the start and the end of the line, so they swap in a right-to-left
// text. Layouts and rendered runs both come from caches: a frame that shows what the last one
// showed shapes nothing.
#include <SDL2/SDL_render.h>

#include <string_view>

#include "platform/desktop/FontMetrics.h"
#include "platform/desktop/TextCache.h"
#include "platform/engine/Ui.h"
#include "platform/engine/Vec.h"
#include "platform/text/TextLayoutCache.h"

namespace engine::sdl {

struct TextLook {
    int pixelSize = 32;  // the label's own size; smaller when its box asks for it
    int smallest = 1;    // but never smaller than this
    bool bold = false;
    Text::Align align = Text::Align::Center;
    Script script = Script::Latin;
    // Left and right swap in a right-to-left text; not for texts placed by an icon that stays.
    bool mirrors = true;
};

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts)
        : renderer_(renderer), runs_(renderer, fonts), metrics_(fonts), layouts_(metrics_) {}
    TextCache& runs() { return runs_; }
    TextLayoutCache& layouts() { return layouts_; }
    FontMetrics& metrics() { return metrics_; }

    // `box` in output pixels; `scale` stretches the drawn text (the label's own UI scale), and
    // the text is fitted to the box divided by it. `fitToBox` false: the text keeps its size
    // and is only aligned on the box. Returns the rectangle the text's lines cover, the part of
    // it with ink (the lines' room for marks left out), and the layout drawn (null when nothing
    // was), which lives until the next EndFrame.
    struct Drawn {
        SDL_FRect covered;
        SDL_FRect inked;
        const FittedLayout* layout = nullptr;
    };
    Drawn Draw(std::string_view text, const TextLook& look, SDL_FRect box, float scale, Color color,
               bool fitToBox);
    void EndFrame();

private:
    SDL_Renderer* renderer_;
    TextCache runs_;
    FontMetrics metrics_;
    TextLayoutCache layouts_;
};

}  // namespace engine::sdl
