// How large a label's text is drawn: at its own size when it fits, wrapped in a box tall enough
// for lines, otherwise smaller down to half its size. Measured here by a fixed-pitch rule: each
// character half the size wide, a line 1.2 sizes high.
#include <gtest/gtest.h>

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
    const auto measure = [&](int size) {
        ++measured;
        return TextSize{fit.characters * 0.5f * size, 1.2f * size};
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
