// Texts laid out as they are drawn: runs of one face and direction in visual order, lines broken
// where the language allows, numbers whole and left to right inside right-to-left text. Measured
// by a fixed-pitch rule (every character as wide as the size) with faces that each draw their own
// block only, so the fallback between faces shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/TextLayout.h"

namespace engine {
namespace {

// Stands in for real fonts so that expected sizes can be found by counting characters: at size 10,
// "Speed" is 50 wide. The layout asks it which face has a character and how large a run is, so
// changing a range or factor here shifts the expected runs, line counts and sizes in the tests
// below. The unnamed bool has no effect on the measures.
class BlockMetrics : public TextMetrics {
public:
    float Width(const TextRun& run, int pixelSize, bool) override {
        ++measured;
        // Combining marks count as well, so a Thai tone mark or an Arabic vowel sign adds a full
        // 10 at size 10 instead of sitting on its letter for free.
        return static_cast<float>(CodePoints(run.text)) * pixelSize;
    }
    // Thai is taller than the rest, 15 against 12 at size 10, so the height of a mixed line tells
    // which face set it.
    float LineHeight(Script script, int pixelSize, bool) override {
        return pixelSize * (script == Script::Thai ? 1.5f : 1.2f);
    }
    bool Provides(Script script, char32_t c) override {
        // Answered before the switch, so even a script that falls to the default has these two,
        // and a space beside an Arabic word can stay in that word's run.
        if (c == ' ' || c == '.') return true;
        switch (script) {
            case Script::Latin:
                return c < 0x250 || (c >= 0x400 && c < 0x500);
            case Script::Arabic:
                return c >= 0x600 && c < 0x700;  // no Latin digits, as in the real face
            case Script::Thai:
                return c >= 0xE00 && c < 0xE80;
            // The three CJK scripts cover the same characters, so coverage can't choose between
            // them; a Han text shows whether its own script was preferred.
            case Script::Japanese:
            case Script::ChineseSimplified:
            case Script::ChineseTraditional:
                return (c >= 0x3000 && c < 0x3100) || (c >= 0x4E00 && c < 0xA000) || c == 0xFF01;
            default:
                return false;
        }
    }
    static int CodePoints(const std::string& text) {
        int count = 0;
        // UTF-8 continuation bytes have 10 as their top two bits. Skipping them counts each
        // character once: "é" is the bytes C3 A9, and only C3 adds to the count.
        for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
        return count;
    }
    int measured = 0;
};

// The size is fixed at 10, so widths in the cases are ten times a character count. A wrapWidth of
// 0 means no wrapping, and then only a newline starts another line.
LaidOutText Lay(const std::string& text, Script script, float wrapWidth = 0) {
    BlockMetrics metrics;
    return LayOutText(text, {script, 10, false, wrapWidth}, metrics);
}

struct RunCase {
    const char* what;
    std::string text;
    Script script;
    // Only the order of the runs is visual. The text inside a right-to-left run stays in reading
    // order, so a space after an Arabic word is still the last character of its string.
    std::vector<TextRun> visual;  // the one line's runs, left to right
};

class VisualRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(VisualRuns, OneLineInVisualOrderWithTheFacesThatDrawIt) {
    const RunCase& c = GetParam();
    const LaidOutText laid = Lay(c.text, c.script);
    // Both size checks are ASSERTs because the code after them depends on them: front() needs a
    // line, and the loop uses one index for both lists.
    ASSERT_EQ(laid.lines.size(), 1u) << c.what;
    const std::vector<TextRun>& got = laid.lines.front().runs;
    ASSERT_EQ(got.size(), c.visual.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.visual[i].text) << c.what << " run " << i;
        EXPECT_EQ(got[i].script, c.visual[i].script) << c.what << " run " << i;
        EXPECT_EQ(got[i].rightToLeft, c.visual[i].rightToLeft) << c.what << " run " << i;
    }
    // The run checks compare text, while this one catches a width that misses or double counts
    // characters: "Buy 5 axes" has 10 characters and must be 100 wide.
    EXPECT_FLOAT_EQ(laid.lines.front().width, 10.f * BlockMetrics::CodePoints(c.text))
        << c.what << ": every character once, spaces included";
}

// In the first Arabic case the sentence reads from the right, so its last word comes first in the
// list, then 500, then its first word. Face and direction are separate: the full stop after the 5
// is drawn by the Latin face yet runs right to left, which splits it from the number although both
// use the same face.
INSTANTIATE_TEST_SUITE_P(
    Texts, VisualRuns,
    ::testing::Values(
        RunCase{"English", "Buy 5 axes", Script::Latin, {{"Buy 5 axes", Script::Latin, false}}},
        RunCase{"Arabic around a number: the number in place, in the Latin face",
                "اجمع 500 عملة",
                Script::Arabic,
                {{" عملة", Script::Arabic, true},
                 {"500", Script::Latin, false},
                 {"اجمع ", Script::Arabic, true}}},
        RunCase{"a signed number keeps its sign in front",
                "ربحت +500",
                Script::Arabic,
                {{"+500", Script::Latin, false}, {"ربحت ", Script::Arabic, true}}},
        RunCase{"a short amount with its unit stays whole",
                "لديك 12.3M",
                Script::Arabic,
                {{"12.3M", Script::Latin, false}, {"لديك ", Script::Arabic, true}}},
        RunCase{"a sentence's full stop stays at its end, not with the number",
                "المستوى 5.",
                Script::Arabic,
                {{".", Script::Latin, true},
                 {"5", Script::Latin, false},
                 {"المستوى ", Script::Arabic, true}}},
        RunCase{"a Latin name inside Arabic",
                "العب Zarvok الآن",
                Script::Arabic,
                {{" الآن", Script::Arabic, true},
                 {"Zarvok", Script::Latin, false},
                 {"العب ", Script::Arabic, true}}},
        RunCase{"a file name with an underscore reads in its own order",
                "حُفظت في zarvok-axe_02.png",
                Script::Arabic,
                {{"zarvok-axe_02.png", Script::Latin, false}, {"حُفظت في ", Script::Arabic, true}}},
        RunCase{"so does a path from its first slash",
                "حُفظت في /root/Pictures/zarvok-axe_02.png",
                Script::Arabic,
                {{"/root/Pictures/zarvok-axe_02.png", Script::Latin, false},
                 {"حُفظت في ", Script::Arabic, true}}},
        RunCase{"marks stay with their letter",
                "مَرحبا",
                Script::Arabic,
                {{"مَرحبا", Script::Arabic, true}}},
        RunCase{"a counter alone in Arabic",
                "00:12:34",
                Script::Arabic,
                {{"00:12:34", Script::Latin, false}}},
        RunCase{"a page arrow alone in Arabic reads right to left, mirrored with its row",
                "<",
                Script::Arabic,
                {{"<", Script::Latin, true}}},
        RunCase{"Han characters take the text's own CJK face",
                "繁體中文",
                Script::ChineseTraditional,
                {{"繁體中文", Script::ChineseTraditional, false}}},
        RunCase{"Japanese with a Latin unit",
                "100コイン",
                Script::Japanese,
                {{"100", Script::Latin, false}, {"コイン", Script::Japanese, false}}},
        RunCase{"Russian in the Latin face",
                "Купить топор",
                Script::Latin,
                {{"Купить топор", Script::Latin, false}}}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter's name, so the
        // index names the case and the readable description goes into the failure messages.
        return "case" + std::to_string(info.index);
    });

// Joins the runs in visual order, which equals the source text only where a line has a single
// direction. Lines that mix directions need the logical text instead.
std::string TextOf(const LaidOutLine& line) {
    std::string text;
    for (const TextRun& run : line.runs) text += run.text;
    return text;
}

struct WrapCase {
    const char* what;
    Script script;
    // Each word carries the space after it, so the end of every entry is a place where a line may
    // break.
    std::vector<std::string> words;  // the text is their concatenation
    float wrapWidth;
    int lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, LinesBreakBetweenWordsAndStayInsideTheWidth) {
    const WrapCase& c = GetParam();
    std::string text;
    // Byte offsets into the text at which a line may end. For "Merge ", "two ", "axes " they begin
    // 0, 6, 10, 15.
    std::vector<std::size_t> boundaries{0};
    for (const std::string& word : c.words) {
        text += word;
        boundaries.push_back(text.size());
    }
    const LaidOutText laid = Lay(text, c.script, c.wrapWidth);
    ASSERT_EQ(static_cast<int>(laid.lines.size()), c.lines) << c.what;
    std::size_t at = 0;
    for (const LaidOutLine& line : laid.lines) {
        EXPECT_LE(line.width, c.wrapWidth) << c.what << ": \"" << TextOf(line) << "\"";
        const std::string shown = TextOf(line);
        // The lines must follow one another through the source. A mismatch stops the test, since
        // the offset would mean nothing for the lines after it.
        ASSERT_EQ(text.compare(at, shown.size(), shown), 0) << c.what << ": \"" << shown << "\"";
        at += shown.size();
        while (at < text.size() && text[at] == ' ') ++at;  // the space a line ends on
        // After "Merge two" the offset is 9, and skipping the space makes it 10, the start of
        // "axes " and so a boundary. A break inside "axes" would give an offset that is not in the
        // list.
        EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), at), boundaries.end())
            << c.what << ": a line ends inside a word, after \"" << shown << "\"";
    }
    // Catches text lost after the last line, which the checks inside the loop can't see.
    EXPECT_EQ(at, text.size()) << c.what;
}

// The widths are chosen against the fixed pitch. Thai at 110 has room for 11 characters: the first
// three words have 2, 4 and 5 and fill the line exactly, and the other two, 4 each, go to the
// second.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"English at spaces",
                 Script::Latin,
                 {"Merge ", "two ", "axes ", "to ", "get ", "a ", "better ", "one"},
                 120,
                 3},
        // ICU finds Thai words with its dictionary: "press the button to buy an axe".
        WrapCase{"Thai between words", Script::Thai, {"กด", "ปุ่ม", "เพื่อ", "ซื้อ", "ขวาน"}, 110, 2},
        WrapCase{"Arabic at spaces",
                 Script::Arabic,
                 {"اسحب ", "فأسين ", "متشابهين ", "لدمجهما"},
                 130,
                 3},
        // Japanese breaks between characters, but not before a small kana or the long mark.
        WrapCase{"Japanese between characters",
                 Script::Japanese,
                 {"斧", "を", "買っ", "て", "マッ", "ト", "に", "置", "こ", "う"},
                 60,
                 3}),
    [](const ::testing::TestParamInfo<WrapCase>& info) {
        return "case" + std::to_string(info.index);
    });

struct BreakCase {
    const char* what;
    std::string text;
    Script script;
    float wrapWidth;
    std::vector<std::string> lines;  // each line's characters, the spaces it ends on left out
};

class Breaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(Breaks, LinesKeepWordsWholeAndNoLetterAlone) {
    const BreakCase& c = GetParam();
    std::vector<std::string> lines;
    for (const LaidOutLine& line : Lay(c.text, c.script, c.wrapWidth).lines) {
        // Taken in reading order, so the expected lines can be written as they are read. Trailing
        // spaces are cut because a break may leave them on the line.
        std::string shown = line.logical;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        lines.push_back(shown);
    }
    EXPECT_EQ(lines, c.lines) << c.what;
}

// At 180 a line holds 18 characters, and "Tap to get a bonus" is exactly 18, so filling lines
// greedily would leave "x" alone. The expected break comes one word earlier. Likewise 40 has room
// for four Japanese characters, but the line stops after two to keep the katakana word together.
INSTANTIATE_TEST_SUITE_P(
    Texts, Breaks,
    ::testing::Values(
        // "Next level": Japanese breaks between phrases, not inside the katakana word.
        BreakCase{
            "a Japanese word stays whole", "次のレベル", Script::Japanese, 40, {"次の", "レベル"}},
        BreakCase{"a last line of one letter takes the word before it",
                  "Tap to get a bonus x",
                  Script::Latin,
                  180,
                  {"Tap to get a", "bonus x"}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) {
        return "case" + std::to_string(info.index);
    });

// The second line has 10 characters and gives the width of 100; two lines of 12 give the height of
// 24.
TEST(TextLayout, NewlinesStartLinesAndTheWidestLineSetsTheWidth) {
    const LaidOutText laid = Lay("Speed\nx2 for 60s", Script::Latin);
    ASSERT_EQ(laid.lines.size(), 2u);
    EXPECT_EQ(TextOf(laid.lines[0]), "Speed");
    EXPECT_EQ(TextOf(laid.lines[1]), "x2 for 60s");
    EXPECT_FLOAT_EQ(laid.width, 100);
    EXPECT_FLOAT_EQ(laid.height, 24);
}

// The 5 falls back to the Latin face, 12 high, while the Thai word needs 15, so the line takes 15.
TEST(TextLayout, ALineIsAsHighAsItsTallestFace) {
    const LaidOutText laid = Lay("ซื้อ 5", Script::Thai);
    ASSERT_EQ(laid.lines.size(), 1u);
    EXPECT_FLOAT_EQ(laid.height, 15);
}

// "12.3M" and the empty text hold no right-to-left letter, so their direction can come only from
// the script passed in.
TEST(TextLayout, TheBaseDirectionFollowsTheLanguage) {
    EXPECT_TRUE(Lay("12.3M", Script::Arabic).rightToLeft);
    EXPECT_TRUE(Lay("", Script::Arabic).rightToLeft);
    EXPECT_FALSE(Lay("Coins", Script::Latin).rightToLeft);
    // An Arabic text in a Latin language (a language's own name on its tile) still reads right
    // to left.
    EXPECT_TRUE(Lay("العربية", Script::Latin).rightToLeft);
}

TEST(TextLayout, ACharacterNoFaceDrawsIsReported) {
    BlockMetrics metrics;
    const LaidOutText laid = LayOutText("Ok \u0E01 \u10D0", {Script::Latin, 10, false, 0}, metrics);
    std::u32string missing;
    // The same metrics serve the layout and this query, so both see the same coverage. Every run
    // is asked, which also proves that the Thai letter is not reported.
    for (const TextRun& run : laid.lines.front().runs) missing += MissingCharacters(run, metrics);
    EXPECT_EQ(missing, U"\u10D0");  // Georgian: no face; the Thai letter found the Thai face
}

struct AlignCase {
    Text::Align align;
    bool rightToLeft;
    float start;
};

TEST(TextLayout, StartAndEndAlignmentMirrorInRightToLeftText) {
    for (const AlignCase& c :
         {AlignCase{Text::Align::Left, false, 10}, AlignCase{Text::Align::Right, false, 70},
          AlignCase{Text::Align::Center, false, 40}, AlignCase{Text::Align::Left, true, 70},
          AlignCase{Text::Align::Right, true, 10}, AlignCase{Text::Align::Center, true, 40}})
        EXPECT_FLOAT_EQ(LineStart(c.align, c.rightToLeft, 10, 100, 40), c.start)
            << static_cast<int>(c.align) << (c.rightToLeft ? " right to left" : "");
}

}  // namespace
}  // namespace engine
