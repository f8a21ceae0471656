#pragma once
// How large a label's text is drawn so that it stays in its box: the largest size, from its own
// size down to a readable floor, at which it fits on its own lines or, in a box tall enough for
// two lines or more, wrapped at the box's width (a balance of "12345678" in a one-line box
// shrinks instead of wrapping into the label under it). Where even the floor does not fit, the
// text stays at the floor, wrapped when the box has room for lines. The laying out is the
// caller's: the real layout with font metrics in the desktop client, a simple rule in tests.
#include <functional>

#include "platform/engine/Vec.h"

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

// The smallest text a player reads with ease: 14 pixels where the canvas is drawn 540 pixels
// wide (0.75 pixels per canvas unit), so many canvas units on every screen.
inline constexpr float kReadableTextUnits = 14 / 0.75f;
// That floor in pixels for a canvas drawn at `pixelsPerUnit`.
int ReadablePixels(float pixelsPerUnit);

// `lay` gives the text's block at a pixel size, wrapped at a width (0: at newlines only); `box`
// is in the same pixels. The text is never made smaller than `smallest` (nor than 1).
using LayText = std::function<TextBlock(int pixelSize, float wrapWidth)>;
FittedText FitText(const LayText& lay, int pixelSize, Vec2 box, int smallest);

}  // namespace engine
