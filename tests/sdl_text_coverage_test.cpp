// Every text of every language, and every language's own name on its tile, laid out with the
// installed faces as the client draws it: each character lands in a face that has its glyph
// (no empty boxes), Arabic reads right to left with its numbers left to right, texts of the
// non-Latin scripts are drawn in their own Noto faces, and no face's tall lines shrink its texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/desktop/FontLibrary.h"
#include "platform/desktop/FontMetrics.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextLayoutCache.h"
#include "sdl_test_support.h"
#include "shell/Language.h"
#include "shell/LanguageNames.h"

namespace engine::sdl::test {
namespace {

namespace fs = std::filesystem;

nlohmann::json Texts(std::string_view code) {
    std::ifstream in(fs::path(ZARVOK_SOURCE_ASSETS) / "i18n" / (std::string(code) + ".json"));
    return nlohmann::json::parse(in);
}

std::string Hex(const std::u32string& characters) {
    std::ostringstream out;
    for (char32_t c : characters) out << " U+" << std::hex << std::uppercase << unsigned(c);
    return out.str();
}

class TextCoverage : public SdlTest {
protected:
    // The characters of `text` no face of its layout draws, with where they were.
    std::string Missing(const std::string& text, Script script) {
        std::string report;
        const LaidOutText laid = LayOutText(text, {script, 32, false, 0}, metrics_);
        for (const LaidOutLine& line : laid.lines)
            for (const TextRun& run : line.runs)
                if (const std::u32string missing = MissingCharacters(run, metrics_);
                    !missing.empty())
                    report += " [" + run.text + " in face " +
                              std::to_string(static_cast<int>(run.script)) + ":" + Hex(missing) +
                              "]";
        return report;
    }

    RecordingLog log_;
    FontLibrary fonts_{log_};
    FontMetrics metrics_{fonts_};
};

TEST_F(TextCoverage, EveryKeyOfEveryLanguageHasAFaceForEachCharacter) {
    int checked = 0;
    for (const Quillmoor::Plus::LocaleInfo& locale : Quillmoor::Plus::AllLocales()) {
        const Script script = ScriptOfLanguage(locale.code);
        const nlohmann::json texts = Texts(locale.code);
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) continue;
            EXPECT_EQ(Missing(text.get<std::string>(), script), "") << locale.code << " " << key;
            ++checked;
        }
    }
    EXPECT_GE(checked, Quillmoor::Plus::kLanguageCount * 100);
    EXPECT_EQ(log_.errors().size(), 0u) << "every face of the scripts is installed";
}

TEST_F(TextCoverage, EveryLanguagesOwnNameHasAFaceForEachCharacter) {
    for (const Quillmoor::Plus::LocaleInfo& locale : Quillmoor::Plus::AllLocales()) {
        const auto language = *Quillmoor::Plus::LanguageFromCode(locale.code);
        EXPECT_EQ(
            Missing(std::string(Quillmoor::Plus::OwnName(language)), ScriptOfLanguage(locale.code)),
            "")
            << locale.name;
    }
}

TEST_F(TextCoverage, EachScriptsTextsAreDrawnInItsOwnFace) {
    struct Case {
        const char* code;
        Script face;
    };
    for (const Case& c :
         {Case{"ar", Script::Arabic}, Case{"hi", Script::Devanagari}, Case{"bn", Script::Bengali},
          Case{"ta", Script::Tamil}, Case{"th", Script::Thai}, Case{"ja", Script::Japanese},
          Case{"ko", Script::Korean}, Case{"zh", Script::ChineseSimplified},
          Case{"zh-tw", Script::ChineseTraditional}}) {
        const std::string shop = Texts(c.code).at("TitleShop").get<std::string>();
        const LaidOutText laid =
            LayOutText(shop, {ScriptOfLanguage(c.code), 32, false, 0}, metrics_);
        ASSERT_FALSE(laid.lines.empty()) << c.code;
        bool inOwnFace = false;
        for (const TextRun& run : laid.lines.front().runs) inOwnFace |= run.script == c.face;
        EXPECT_TRUE(inOwnFace) << c.code << ": " << shop;
    }
}

TEST_F(TextCoverage, ArabicNumbersAreLatinDigitsLeftToRightInTheirPlace) {
    // "You have 12.3M coins": the amount stays whole and left to right, between the two Arabic
    // words in visual order.
    const LaidOutText laid =
        LayOutText("لديك 12.3M عملة", {Script::Arabic, 32, false, 0}, metrics_);
    ASSERT_EQ(laid.lines.size(), 1u);
    const auto& runs = laid.lines.front().runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "12.3M");
    EXPECT_FALSE(runs[1].rightToLeft);
    EXPECT_TRUE(runs[0].rightToLeft);
    EXPECT_TRUE(runs[2].rightToLeft);
    EXPECT_EQ(runs[2].text, "لديك ");
    EXPECT_TRUE(laid.rightToLeft);
    // An amount alone, on a price button, is drawn in the same face as in every other language.
    const LaidOutText price = LayOutText("100", {Script::Arabic, 32, false, 0}, metrics_);
    ASSERT_EQ(price.lines.size(), 1u);
    ASSERT_EQ(price.lines.front().runs.size(), 1u);
    EXPECT_EQ(price.lines.front().runs.front().script, Script::Latin);
}

TEST_F(TextCoverage, ALabelInATallFaceIsDrawnAsLargeAsItsNeighboursInTheSameBox) {
    // A caption's box, one line high: the Arabic face's declared line is half as tall again as
    // the Latin one, which would draw every Arabic caption at two thirds of the size.
    const Vec2 box{300, 48};
    const int latin =
        LayOutInBox("Shop", {Script::Latin, 40, 1, true}, box, metrics_).fit.pixelSize;
    const int arabic =
        LayOutInBox("المتجر", {Script::Arabic, 40, 1, true}, box, metrics_).fit.pixelSize;
    EXPECT_GE(arabic, latin * 0.85) << "Latin " << latin << " px";
}

}  // namespace
}  // namespace engine::sdl::test
