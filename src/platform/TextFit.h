#pragma once
// How large a label's text is drawn so that it stays in its box: at its own size when it fits on
// one line; in a box tall enough for several lines, wrapped at the box's width when the lines fit
// its height; otherwise smaller, down to half its own size (a balance of "12345678" shrinks
// instead of wrapping into the label under it). The measuring is the backend's: real font metrics
// in the desktop client, anything that grows with the size in tests.
#include <functional>

#include "Vec.h"

namespace engine {

struct TextSize {
    float width = 0;       // of the text on one line
    float lineHeight = 0;  // of one line
};

struct FittedText {
    int pixelSize = 1;
    bool wrap = false;  // break lines at the box's width
};

inline constexpr float kSmallestTextShare = 0.5f;  // of the label's own size

// `measure` gives the size of the text at a pixel size; `box` is in the same pixels.
FittedText FitText(const std::function<TextSize(int pixelSize)>& measure, int pixelSize, Vec2 box);

}  // namespace engine
