// The main screen and the shop in every language, drawn with the real fonts: every label stays
// inside its box; and every language's tile shows its own name inside the tile.
#include <gtest/gtest.h>

#include <string>

#include "app/LanguageTile.h"
#include "app/UiSceneParts.h"
#include "platform/Localization.h"
#include "screens/MainUIManager.h"
#include "sdl_hud_draw.h"
#include "shell/Language.h"

namespace Quillmoor::Zarvok::test {
namespace {

class LanguageFitTest : public HudDrawTest, public ::testing::WithParamInterface<Plus::Language> {};

TEST_P(LanguageFitTest, EveryTextOfTheMainScreenAndTheShopStaysInItsBox) {
    const std::string name(Plus::Locale(GetParam()).name);
    StartWith(12345678);
    ASSERT_TRUE(Plus::ChangeLanguage(GetParam()));
    game().RunFrames(1);
    ExpectEveryTextInItsBox("on the main screen in " + name);
    engine::Button* shop =
        engine::FindActiveButtonByOperation(scene(), "MainUIManager.OpenAxeShopUI");
    ASSERT_NE(shop, nullptr);
    shop->Press();
    game().Advance(1);
    ExpectEveryTextInItsBox("in the shop in " + name);
}

std::vector<Plus::Language> AllLanguages() {
    std::vector<Plus::Language> all;
    for (int i = 0; i < Plus::kLanguageCount; ++i) all.push_back(static_cast<Plus::Language>(i));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest, ::testing::ValuesIn(AllLanguages()),
                         [](const ::testing::TestParamInfo<Plus::Language>& info) {
                             return std::string(Plus::Locale(info.param).name);
                         });

TEST_F(HudDrawTest, EveryLanguageTileShowsItsOwnNameInsideTheTile) {
    StartWith(1);
    ASSERT_TRUE(Plus::ChangeLanguage(Plus::Language::Arabic));  // names keep their own script
    engine::GameObject& list =
        ui::Area(scene(), "Tiles", ui::LayerRoot(scene(), ui::Layer::Tips), {0, 0}, {720, 1280});
    std::vector<const engine::Text*> names;
    for (int i = 0; i < Plus::kLanguageCount; ++i) {
        const auto language = static_cast<Plus::Language>(i);
        const std::string name(Plus::Locale(language).name);
        engine::GameObject& tile =
            ui::LanguageTile(scene(), name, list, language,
                             {-260.f + 130 * (i % 5), 500.f - 104 * (i / 5)}, {120, 80});
        names.push_back(tile.GetChild(0)->GetComponent<engine::Text>());
    }
    game().RunFrames(1);
    ExpectEveryTextInItsBox("with the language tiles");
    for (const engine::Text* name : names)
        EXPECT_TRUE(WasDrawn(name)) << name->gameObject().name() << " \"" << name->text() << "\"";
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
