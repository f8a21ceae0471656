// How large a label's text is drawn: at its own size when it fits, wrapped in a box tall enough
// for lines, otherwise smaller down to half its size. Laid out here by a fixed-pitch rule: each
// character half the size wide, a line 1.2 sizes high, a wrapped line as many characters as fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/TextFit.h"

namespace engine {
namespace {

struct FitCase {
    int characters;
    int pixelSize;
    Vec2 box;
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
    const FittedText got = FitText(measure, fit.pixelSize, fit.box);
    EXPECT_EQ(got.pixelSize, fit.expected.pixelSize);
    EXPECT_EQ(got.wrap, fit.expected.wrap);
    EXPECT_LE(measured, 8) << "a few measures, not one per size";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitTest,
    ::testing::Values(FitCase{5, 30, {200, 48}, {30, false}},    // fits as it is
                      FitCase{8, 30, {100, 48}, {25, false}},    // a balance: one line, smaller
                      FitCase{100, 30, {100, 48}, {15, true}},   // no room even at half size
                      FitCase{40, 20, {200, 100}, {20, true}},   // a sentence wraps at its size
                      FitCase{100, 20, {200, 100}, {16, true}},  // too many lines: smaller
                      FitCase{2, 40, {200, 31}, {25, false}}));  // a box lower than the line

}  // namespace
}  // namespace engine
