#pragma once
// How large a label's text is drawn so that it stays in its box: at its own size when it fits
// (on its own lines); in a box tall enough for several lines, wrapped at the box's width when
// the wrapped lines fit its height; otherwise smaller, down to half its own size (a balance of
// "12345678" shrinks instead of wrapping into the label under it). The laying out is the
// caller's: the real layout with font metrics in the desktop client, a simple rule in tests.
#include <functional>

#include "Vec.h"

namespace engine {

struct TextBlock {
    float width = 0;       // of the widest line
    float height = 0;      // of all lines
    float lineHeight = 0;  // of one line
};

struct FittedText {
    int pixelSize = 1;
    bool wrap = false;  // break lines at the box's width
};

inline constexpr float kSmallestTextShare = 0.5f;  // of the label's own size

// `lay` gives the text's block at a pixel size, wrapped at a width (0: at newlines only); `box`
// is in the same pixels.
using LayText = std::function<TextBlock(int pixelSize, float wrapWidth)>;
FittedText FitText(const LayText& lay, int pixelSize, Vec2 box);

}  // namespace engine
