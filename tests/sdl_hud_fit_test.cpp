// The main screen drawn with the real fonts: every label's text stays inside its box whatever
// the balances (short numbers, then smaller type), and the held axe draws over the HUD.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "platform/UiLayout.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "screens/MainUIManager.h"
#include "sdl_hud_draw.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct Balance {
    double coins;
    std::string coinsShown;
};
// Test names and failures show the balance as the HUD does.
void PrintTo(const Balance& balance, std::ostream* out) { *out << balance.coinsShown; }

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
