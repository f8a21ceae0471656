// Texts in every language with the real fonts: every label of every window, open or not, fits
// its box in each language; the main screen and the shop drawn in every language keep every text
// inside its box; a change of language shows in every label of the very next frame; and every
// language's tile shows its own name inside the tile.
#include <gtest/gtest.h>

#include <string>

#include "app/LanguageTile.h"
#include "app/StandInScene.h"
#include "app/UiSceneParts.h"
#include "platform/desktop/TextPainter.h"
#include "platform/engine/UiLayout.h"
#include "platform/text/Localization.h"
#include "platform/text/LocalizedText.h"
#include "platform/text/TextLayoutCache.h"
#include "screens/MainUIManager.h"
#include "sdl_hud_draw.h"
#include "shell/Language.h"

namespace Quillmoor::Zarvok::test {
namespace {

// Runs its test once per language, each run on a board of its own started by StartWith, so a
// failure names the language that broke. The other tests here use the plain HudDrawTest fixture
// and, where they need every language, switch through them on one scene.
class LanguageFitTest : public HudDrawTest, public ::testing::WithParamInterface<Plus::Language> {};

TEST_P(LanguageFitTest, EveryTextOfTheMainScreenAndTheShopStaysInItsBox) {
    const std::string name(Plus::Locale(GetParam()).name);
    StartWith(12345678);
    // The switch comes after the board is up, so labels that already exist have to take the new
    // texts; the frame that follows runs before anything is drawn and checked.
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

// Nothing is drawn here: each label is laid out by calculation in its own box, which is how
// windows that stay closed can be checked too.
TEST_F(HudDrawTest, EveryLabelOfEveryWindowFitsItsBoxInEveryLanguage) {
    // The windows of the desktop's stand-in services too.
    beforeFirstFrame = [this] {
        BuildHouseVideo(scene());
        BuildConsentWindow(scene());
    };
    // The hook above has to be set before this call, which starts the board and runs its first
    // frames.
    StartWith(12345678);
    std::vector<engine::LocalizedText*> labels;
    // Labels of all roots gather in one list; the `true` takes in those on inactive objects.
    for (std::size_t i = 0; i < scene().rootCount(); ++i)
        scene().GetRoot(i)->GetComponentsInChildren(labels, true);
    ASSERT_GT(labels.size(), 20u);
    const engine::Canvas& canvas = *scene().canvas();
    // The canvas drawn at the canvas's own pixel size, as the phone-sized test canvas is.
    const float outputScale = 720.f / scene().screen().width;
    // Canvas units go to screen pixels, then to pixels of a 720-wide output. On a screen 540 wide
    // outputScale would be 1.33, so a 90 x 30 box on screen counts as 120 x 40.
    const float unitsToPixels = engine::CanvasScaleFactor(canvas, scene().screen()) * outputScale;
    engine::TextMetrics& metrics = renderer_.texts().metrics();
    constexpr float kSlack = 1;  // pixels of rounding
    for (int i = 0; i < Plus::kLanguageCount; ++i) {
        const auto language = static_cast<Plus::Language>(i);
        ASSERT_TRUE(Plus::ChangeLanguage(language));
        const std::string code(Plus::Locale(language).code);
        for (const engine::LocalizedText* label : labels) {
            // A LocalizedText has to share its object with a Text, since the result is used
            // without a null check.
            const engine::Text& text = *label->gameObject().GetComponent<engine::Text>();
            if (text.text().empty()) continue;
            const engine::Rect box = engine::UiScreenRect(label->gameObject());
            const engine::Vec2 pixels{box.width * outputScale, box.height * outputScale};
            // The font size is rounded to whole pixels and kept at 1 or more, as a tiny label
            // could round to 0: size 30 at 1.5 pixels a unit asks for 45.
            const engine::FittedLayout laid = engine::LayOutInBox(
                text.text(),
                {engine::ScriptOfLanguage(code),
                 std::max(1, static_cast<int>(std::lround(text.fontSize * unitsToPixels))),
                 engine::ReadablePixels(unitsToPixels), text.bold},
                pixels, metrics);
            // An expectation rather than an assertion, so one run lists every label that
            // overflows. In a box 120 wide, a text of 120.8 passes and one of 121.5 fails.
            EXPECT_TRUE(laid.text.width <= pixels.x + kSlack &&
                        laid.text.height <= pixels.y + kSlack)
                << code << " " << label->key << " \"" << text.text() << "\" needs "
                << laid.text.width << "x" << laid.text.height << " at " << laid.fit.pixelSize
                << " px in " << pixels.x << "x" << pixels.y;
        }
    }
}

TEST_F(HudDrawTest, AChangeOfLanguageShowsInEveryLabelOfTheNextFrame) {
    StartWith(12345678);
    Draw();
    const engine::sdl::SurfacePtr english = canvas_.Read();
    // The English strings are copied, because the Text components hold the German ones after the
    // switch.
    std::vector<std::pair<const engine::LocalizedText*, std::string>> before;
    for (const auto& drawn : renderer_.ui().drawnTexts())
        if (const auto* label = drawn.text->gameObject().GetComponent<engine::LocalizedText>())
            before.emplace_back(label, drawn.text->text());
    ASSERT_GE(before.size(), 5u);

    ASSERT_TRUE(Plus::ChangeLanguage(Plus::Language::German));
    // Exactly one frame: a label that refreshed any later would fail below.
    game().RunFrames(1);
    Draw();
    const engine::sdl::SurfacePtr german = canvas_.Read();
    for (const auto& [label, englishText] : before) {
        const std::string shown = label->gameObject().GetComponent<engine::Text>()->text();
        EXPECT_EQ(shown, engine::Localization::Get().Get(label->key)) << label->key;
        if (shown == englishText) continue;  // the same word in both languages
        // The right string in the component is not enough; the pixels in the label's box must have
        // changed as well, which catches a stale drawing.
        EXPECT_GT(Differing(*english, *german, engine::UiScreenRect(label->gameObject())), 0)
            << label->key << ": \"" << englishText << "\" still drawn instead of \"" << shown
            << "\"";
    }
}

std::vector<Plus::Language> AllLanguages() {
    std::vector<Plus::Language> all;
    for (int i = 0; i < Plus::kLanguageCount; ++i) all.push_back(static_cast<Plus::Language>(i));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest, ::testing::ValuesIn(AllLanguages()),
                         [](const ::testing::TestParamInfo<Plus::Language>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(Plus::Locale(info.param).name);
                         });

TEST_F(HudDrawTest, EveryLanguageTileShowsItsOwnNameInsideTheTile) {
    StartWith(1);
    ASSERT_TRUE(Plus::ChangeLanguage(Plus::Language::Arabic));  // names keep their own script
    engine::GameObject& list =
        ui::Area(scene(), "Tiles", ui::LayerRoot(scene(), ui::Layer::Tips), {0, 0}, {720, 1280});
    std::vector<const engine::Text*> names;
    // Tile 5, for example, lands in column 1 of row 1, at x = -219 + 146 = -73 and y = 500 - 76 =
    // 424. Steps of 146 and 76 leave 6 units between tiles of 140 x 70.
    for (int i = 0; i < Plus::kLanguageCount; ++i) {
        const auto language = static_cast<Plus::Language>(i);
        const std::string name(Plus::Locale(language).name);
        // As the language window lays them out: four a row.
        engine::GameObject& tile =
            ui::LanguageTile(scene(), name, list, language,
                             {-219.f + 146 * (i % 4), 500.f - 76 * (i / 4)}, {140, 70});
        names.push_back(tile.GetChild(0)->GetComponent<engine::Text>());
    }
    game().RunFrames(1);
    ExpectEveryTextInItsBox("with the language tiles");
    // The box check sees only texts that were drawn, so a missing name would slip past it. This
    // loop reads the list left by that check's drawing and must follow it.
    for (const engine::Text* name : names)
        EXPECT_TRUE(WasDrawn(name)) << name->gameObject().name() << " \"" << name->text() << "\"";
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
