// How large a label's text is drawn: the largest size from its own down to a floor at which it
// fits, on one line or wrapped in a box tall enough for lines; never below the floor. Laid out here
// by a fixed-pitch rule: each character half the size wide, a line 1.2 sizes high, a wrapped line
// as many characters as fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text/TextFit.h"

namespace engine {
namespace {

struct FitCase {
    int characters;
    int pixelSize;
    Vec2 box;
    int smallest;
    FittedText expected;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, TheLargestSizeThatFitsTheBox) {
    const FitCase fit = GetParam();
    int measured = 0;
    const auto measure = [&](int size, float wrapWidth) {
        ++measured;
        const float advance = 0.5f * size, line = 1.2f * size;
        const int perLine =
            wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth / advance)) : fit.characters;
        const int lines = (fit.characters + perLine - 1) / perLine;
        return TextBlock{std::min(fit.characters, perLine) * advance, lines * line, line};
    };
    const FittedText got = FitText(measure, fit.pixelSize, fit.box, fit.smallest);
    EXPECT_EQ(got.pixelSize, fit.expected.pixelSize);
    EXPECT_EQ(got.wrap, fit.expected.wrap);
    EXPECT_LE(measured, 8) << "a few measures, not one per size";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitTest,
    ::testing::Values(FitCase{5, 30, {200, 48}, 15, {30, false}},    // fits as it is
                      FitCase{8, 30, {100, 48}, 15, {25, false}},    // a balance: one line, smaller
                      FitCase{100, 30, {100, 48}, 15, {15, true}},   // no room even at the floor
                      FitCase{40, 20, {200, 100}, 10, {20, true}},   // a sentence wraps at its size
                      FitCase{100, 20, {200, 100}, 10, {16, true}},  // too many lines: smaller
                      FitCase{2, 40, {200, 31}, 20, {25, false}},    // a box lower than the line
                      // Two lines at almost the own size beat one line at a little over half.
                      FitCase{61, 30, {520, 64}, 15, {26, true}},
                      // One line would fit at 16, but nothing is drawn below the floor.
                      FitCase{12, 40, {100, 40}, 20, {20, false}},
                      // A floor above the own size keeps the own size.
                      FitCase{4, 12, {100, 40}, 20, {12, false}}));

}  // namespace
}  // namespace engine
