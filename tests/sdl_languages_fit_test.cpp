// The main screen and the shop in every language, drawn with the real fonts: every label stays
// inside its box.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace Quillmoor::Zarvok::test
