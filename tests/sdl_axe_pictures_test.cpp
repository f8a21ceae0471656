// The axe pictures as a player sees them on the board: shrunk to a mat's size over the mat's
// colour, any two levels differ in a visible share of their pixels, besides the level badge
// (a player should not have to read the number to tell a new level from an old one).
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

constexpr int kBoardSide = 90;                     // an axe on a 540-wide window, in pixels
constexpr std::array<int, 3> kMat{52, 40, 64};     // a mat's middle, under the axe
constexpr int kVisibleStep = 48;                   // a channel step a player sees at a glance
constexpr double kLeastDifferingShare = 0.01;      // of the picture, for any two levels
constexpr float kBadgeX = 0.80f, kBadgeY = 0.81f;  // the badge with the number, as drawn
constexpr float kBadgeRadius = 0.19f;              // with its outline and shadow

using Picture = std::vector<std::array<int, 3>>;  // kBoardSide² colours, row by row

// The AxeImg column of the axe table: one picture per level, in level order.
std::vector<std::string> AxePicturesOfTheTable(const std::filesystem::path& root) {
    std::ifstream table(root / "tables" / "axes.tsv");
    std::vector<std::string> paths;
    std::string line;
    std::getline(table, line);  // the header
    while (std::getline(table, line)) {
        if (line.empty()) continue;
        std::istringstream cells(line);
        std::string cell;
        for (int column = 0; column < 4 && std::getline(cells, cell, '\t'); ++column) {
        }
        paths.push_back(cell);
    }
    return paths;
}

// The picture shrunk by area averaging and laid over the mat, as the board shows it.
Picture AtBoardSize(const SDL_Surface& rgba) {
    Picture shown(kBoardSide * kBoardSide);
    const double step = static_cast<double>(rgba.w) / kBoardSide;
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x) {
            std::array<double, 3> sum{};
            int count = 0;
            for (int sy = static_cast<int>(y * step); sy < static_cast<int>((y + 1) * step); ++sy)
                for (int sx = static_cast<int>(x * step); sx < static_cast<int>((x + 1) * step);
                     ++sx) {
                    const Rgba p = PixelAt(rgba, sx, sy);
                    const double alpha = p.a / 255.0;
                    sum[0] += p.r * alpha + kMat[0] * (1 - alpha);
                    sum[1] += p.g * alpha + kMat[1] * (1 - alpha);
                    sum[2] += p.b * alpha + kMat[2] * (1 - alpha);
                    ++count;
                }
            for (int c = 0; c < 3; ++c)
                shown[y * kBoardSide + x][c] = static_cast<int>(sum[c] / std::max(count, 1));
        }
    return shown;
}

bool OnTheBadge(int x, int y) {
    const float dx = static_cast<float>(x) / kBoardSide - kBadgeX;
    const float dy = static_cast<float>(y) / kBoardSide - kBadgeY;
    return dx * dx + dy * dy <= kBadgeRadius * kBadgeRadius;
}

// The share of the picture, the badge left out, where the two differ visibly.
double DifferingShare(const Picture& a, const Picture& b) {
    int differing = 0;
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x) {
            if (OnTheBadge(x, y)) continue;
            const auto& p = a[y * kBoardSide + x];
            const auto& q = b[y * kBoardSide + x];
            for (int c = 0; c < 3; ++c)
                if (std::abs(p[c] - q[c]) > kVisibleStep) {
                    ++differing;
                    break;
                }
        }
    return static_cast<double>(differing) / (kBoardSide * kBoardSide);
}

TEST(AxePictures, AnyTwoLevelsLookDifferentAtTheBoardsSize) {
    ConsoleLog log;
    const std::filesystem::path root = Resources::FindDefaultRoot();
    const std::vector<std::string> paths = AxePicturesOfTheTable(root);
    ASSERT_GE(paths.size(), 10u);
    std::vector<Picture> pictures;
    for (const std::string& path : paths) {
        SurfacePtr file(IMG_Load((root / path).string().c_str()));
        ASSERT_TRUE(file) << path << ": " << IMG_GetError();
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(rgba) << path;
        pictures.push_back(AtBoardSize(*rgba));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GE(DifferingShare(pictures[i], pictures[j]), kLeastDifferingShare)
                << "levels " << i + 1 << " and " << j + 1 << " look alike";
}

}  // namespace
}  // namespace engine::sdl::test
