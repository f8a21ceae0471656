// The main screen drawn with the real fonts: every label's text stays inside its box whatever
// the balances (short numbers, then smaller type), and the held axe draws over the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "board/AddCoinsAni.h"
#include "board/HomeController.h"
#include "board/UnlockNewAxeWindow.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "screens/AxeShopCells.h"
#include "screens/AxeShopManager.h"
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
    MainUIManager& hud = MainUIManager::Get();
    EXPECT_EQ(hud.CoinsTxt->text(), balance.coinsShown);
    ExpectEveryTextInItsBox("on the main screen");
    EXPECT_TRUE(WasDrawn(hud.CoinsTxt));
    EXPECT_TRUE(WasDrawn(hud.rubiesTxt));
    EXPECT_TRUE(WasDrawn(hud.earningPerSecTxt));

    ASSERT_TRUE(game().PressOperation("MainUIManager.OpenAxeShopUI"));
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
    const engine::Rect sell = engine::UiScreenRect(*MainUIManager::Get().DeleteBtn);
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
    // The board's best axe asks first; the second tap sells it.
    EXPECT_FALSE(Mat(0).IsEmpty());
    ASSERT_TRUE(game().PressOperation("SellGuard.BtnSellConfirm"));
    EXPECT_TRUE(Mat(0).IsEmpty()) << "dropped on the sell button and confirmed, the axe is sold";
}

// The most any channel of a pixel of `rect` differs between two frames of the same size.
int LargestDifference(const SDL_Surface& a, const SDL_Surface& b, const engine::Rect& rect) {
    int largest = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            const auto p = engine::sdl::test::PixelAt(a, x, y);
            const auto q = engine::sdl::test::PixelAt(b, x, y);
            largest =
                std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return largest;
}

// The celebration of a new axe covers a board that keeps paying out: the coin popups under its
// backdrop change no pixel by more than a faint shade, where the common backdrop lets them show.
TEST_F(HudDrawTest, TheUnlockWindowHidesTheCoinsTheBoardPaysOut) {
    StartWith(12345678);
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(13);
    engine::GameObject& holder = HomeController::Get().gameObject();  // where popups play
    auto popups = [&holder] {
        std::vector<engine::GameObject*> shown;
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            if (holder.GetChild(i)->activeSelf() &&
                holder.GetChild(i)->GetComponent<AddCoinsAni>() != nullptr)
                shown.push_back(holder.GetChild(i));
        return shown;
    };
    ASSERT_TRUE(game().AdvanceUntil([&] { return popups().size() >= 3; }, 3));
    const engine::Rect screen{0, 0, 720, 1280};
    auto* backdrop = UnlockNewAxeWindow::Get().UIObj->GetComponent<engine::Image>();
    ASSERT_NE(backdrop, nullptr);
    const engine::Color own = backdrop->color;
    struct Look {
        engine::Color backdrop;
        bool popupsShowThrough;
    };
    for (const Look look : {Look{own, false}, Look{{0, 0, 0, 0.7f}, true}}) {
        SCOPED_TRACE(look.backdrop.a);
        backdrop->color = look.backdrop;
        game().RunFrames(6);  // the popups (shown again after the last look) have grown
        ASSERT_GE(popups().size(), 3u);
        Draw();
        const engine::sdl::SurfacePtr with = canvas_.Read();
        const auto shown = popups();
        for (engine::GameObject* popup : shown) popup->SetActive(false);
        Draw();
        const engine::sdl::SurfacePtr without = canvas_.Read();
        for (engine::GameObject* popup : shown) popup->SetActive(true);
        if (look.popupsShowThrough)
            EXPECT_GT(LargestDifference(*with, *without, screen), 40);
        else
            EXPECT_LE(LargestDifference(*with, *without, screen), 16);
    }
    backdrop->color = own;
}

// The unlock window's texts (the new axe's name and earning) and the shop on its opening page
// (locked rows, buff level, free mats) stay inside their boxes.
TEST_F(HudDrawTest, TheUnlockWindowAndTheShopTextsStayInTheirBoxes) {
    StartWith(12345678);
    UnlockNewAxeWindow::Get().ShowUnlockNewUI(13);
    game().Advance(1);
    ASSERT_TRUE(UnlockNewAxeWindow::Get().axeInfoObj->activeInHierarchy());
    ExpectEveryTextInItsBox("in the unlock window");
    EXPECT_TRUE(WasDrawn(UnlockNewAxeWindow::Get().axeNameTxt));
    EXPECT_TRUE(WasDrawn(UnlockNewAxeWindow::Get().axeEarningTxt));
    ASSERT_TRUE(game().Press("CloseBtn"));
    game().Advance(1);

    ASSERT_TRUE(game().PressOperation("MainUIManager.OpenAxeShopUI"));
    game().Advance(1);
    ExpectEveryTextInItsBox("in the shop");
    int locks = 0;
    for (const AxeShopCell* row : AxeShopManager::Get().AxeShopCellList)
        if (row->gameObject().activeInHierarchy() && row->lockObj->activeSelf() &&
            WasDrawn(row->lockTxt))
            ++locks;
    EXPECT_GT(locks, 0) << "the opening page shows the first locked rows";
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
