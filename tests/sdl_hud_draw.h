#pragma once
// The main screen drawn headless with the real fonts, at the phone's size: a ten-mat board at a
// chosen balance, and the check that every label drawn stays inside its box.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "main_board_support.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "sdl_test_support.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {

using engine::sdl::SdlRenderer;
using engine::sdl::test::SoftwareCanvas;

class HudDrawTest : public BoardTest, protected engine::sdl::test::GameAssetsCanvas {
protected:
    HudDrawTest() : GameAssetsCanvas(720, 1280) {}
    void SetUp() override { ASSERT_TRUE(session_.ok()) << session_.failure(); }
    // Ten mats of axes up to level 14, the balances given, the tutorial done.
    void StartWith(double coins) {
        const int rubies = coins > std::numeric_limits<std::int32_t>::max()
                               ? std::numeric_limits<std::int32_t>::max()
                               : static_cast<int>(coins);
        StartOn(Board({14, 12, 12, 9, 7, 7, 5, 3, 2, 1}).Unlocked(14).Coins(FormatNumber(coins)),
                [rubies](engine::Preferences& store) {
                    store.SetInt("rubies", rubies);
                    store.SetInt("AutoShowRate", 1);  // the rate prompt was had long ago
                });
        game().Advance(0.5);
    }
    const std::vector<engine::sdl::UiPainter::DrawnText>& Draw() {
        renderer_.Render(scene(), 0);
        return renderer_.ui().drawnTexts();
    }
    void ExpectEveryTextInItsBox(const std::string& when) {
        const auto& drawn = Draw();
        ASSERT_FALSE(drawn.empty());
        constexpr float kSlack = 1;  // pixels of rounding
        for (const auto& text : drawn) {
            const std::string what =
                text.text->gameObject().name() + " \"" + text.text->text() + "\" " + when;
            EXPECT_GE(text.drawn.x, text.box.x - kSlack) << what;
            EXPECT_LE(text.drawn.x + text.drawn.w, text.box.x + text.box.w + kSlack) << what;
            EXPECT_GE(text.drawn.y, text.box.y - kSlack) << what;
            EXPECT_LE(text.drawn.y + text.drawn.h, text.box.y + text.box.h + kSlack) << what;
        }
    }
    bool WasDrawn(const engine::Text* label) {
        for (const auto& text : renderer_.ui().drawnTexts())
            if (text.text == label) return text.drawn.w > 0;
        return false;
    }
};

// Pixels of `rect` that differ between two frames of the same size.
inline int Differing(const SDL_Surface& a, const SDL_Surface& b, const engine::Rect& rect) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
            if (!(engine::sdl::test::PixelAt(a, x, y) == engine::sdl::test::PixelAt(b, x, y)))
                ++count;
    return count;
}

}  // namespace Quillmoor::Zarvok::test
