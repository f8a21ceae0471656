// The main screen drawn with the real fonts: every label's text stays inside its box whatever
// the balances (short numbers, then smaller type), and the held axe draws over the HUD.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "main_board_support.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "platform/UiLayout.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "screens/MainUIManager.h"
#include "sdl_test_support.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

using engine::sdl::SdlRenderer;
using engine::sdl::test::SoftwareCanvas;

struct Balance {
    double coins;
    std::string coinsShown;
};
// Test names and failures show the balance as the HUD does.
void PrintTo(const Balance& balance, std::ostream* out) { *out << balance.coinsShown; }

class HudDrawTest : public BoardTest {
protected:
    void SetUp() override { ASSERT_TRUE(session_.ok()) << session_.failure(); }
    // Ten mats of axes up to level 14, the balances given, the tutorial done.
    void StartWith(double coins) {
        const int rubies = coins > std::numeric_limits<std::int32_t>::max()
                               ? std::numeric_limits<std::int32_t>::max()
                               : static_cast<int>(coins);
        StartOn(Board({14, 12, 12, 9, 7, 7, 5, 3, 2, 1}).Unlocked(14).Coins(FormatNumber(coins)),
                [rubies](engine::Preferences& store) { store.SetInt("rubies", rubies); });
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

    struct Drivers {
        Drivers() { engine::sdl::PreferWindowlessDrivers(); }
    } drivers_;
    engine::sdl::SdlSession session_;
    engine::RecordingLog log_;
    engine::Resources resources_{engine::Resources::FindDefaultRoot(), log_};
    SoftwareCanvas canvas_{720, 1280};
    SdlRenderer renderer_{canvas_.renderer(), resources_, log_};
};

class HudFitTest : public HudDrawTest, public ::testing::WithParamInterface<Balance> {};

TEST_P(HudFitTest, EveryAmountIsShortAndEveryTextStaysInItsBox) {
    const Balance balance = GetParam();
    StartWith(balance.coins);
    MainUIManager& hud = *MainUIManager::instance;
    EXPECT_EQ(hud.CoinsTxt->text(), balance.coinsShown);
    ExpectEveryTextInItsBox("on the main screen");
    EXPECT_TRUE(WasDrawn(hud.CoinsTxt));
    EXPECT_TRUE(WasDrawn(hud.rubiesTxt));
    EXPECT_TRUE(WasDrawn(hud.earningPerSecTxt));

    engine::Button* shop =
        engine::FindActiveButtonByOperation(scene(), "MainUIManager.OpenAxeShopUI");
    ASSERT_NE(shop, nullptr);
    shop->Press();
    game().Advance(1);
    ExpectEveryTextInItsBox("in the shop");
}

INSTANTIATE_TEST_SUITE_P(Balances, HudFitTest,
                         ::testing::Values(Balance{1, "1"}, Balance{999999, "1000.0K"},
                                           Balance{12345678, "12.3M"}, Balance{1e15, "1.0aa"},
                                           Balance{1e60, "1.0pp"}),
                         // Named by the text shown, so a failure says which balance broke.
                         [](const ::testing::TestParamInfo<Balance>& info) {
                             std::string name;
                             for (char c : info.param.coinsShown)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Pixels of `rect` that differ between two frames of the same size.
int Differing(const SDL_Surface& a, const SDL_Surface& b, const engine::Rect& rect) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
            if (!(engine::sdl::test::PixelAt(a, x, y) == engine::sdl::test::PixelAt(b, x, y)))
                ++count;
    return count;
}

TEST_F(HudDrawTest, TheHeldAxeShowsOverTheSellButton) {
    StartWith(12345678);
    const engine::Camera& camera = *scene().mainCamera();
    const engine::Rect sell = engine::UiScreenRect(*MainUIManager::instance->DeleteBtn);
    scene().PointerDown(camera.WorldToScreen(MatPosition(0)));
    game().RunFrames(1);
    scene().PointerMove(sell.center());
    game().RunFrames(2);
    ASSERT_NEAR(AxeOn(0)->gameObject().position().y, camera.ScreenToWorld(sell.center()).y, 0.01);

    Draw();
    const engine::sdl::SurfacePtr lifted = canvas_.Read();
    // The same frame with the whole board under the canvas, as before the lift.
    auto* canvas = scene().canvas();
    const engine::GameObject* hudLayer = canvas->boardOverAfter;
    ASSERT_NE(hudLayer, nullptr);
    canvas->boardOverAfter = nullptr;
    Draw();
    const engine::sdl::SurfacePtr under = canvas_.Read();
    canvas->boardOverAfter = hudLayer;
    // The axe covers a good part of the button's middle.
    const engine::Rect middle{sell.x + sell.width / 4, sell.y + sell.height / 4, sell.width / 2,
                              sell.height / 2};
    EXPECT_GT(Differing(*lifted, *under, middle),
              static_cast<int>(middle.width * middle.height / 8));
    scene().PointerUp(sell.center());
    game().RunFrames(2);
    EXPECT_TRUE(Mat(0).IsEmpty()) << "dropped on the sell button, the axe is sold";
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
