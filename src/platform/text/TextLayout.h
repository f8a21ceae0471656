#pragma once
// Lays a text out in lines of runs, the way it is drawn, with ICU:
// - runs: pieces of one face and one direction. The face follows each character's script; spaces,
//   digits and punctuation stay with their neighbours, and a character the face lacks (a Latin
//   digit in an Arabic face, a brand name) goes to the first face that has it;
// - lines: broken by ICU's line-break rules for the text's language (Thai and CJK break between
//   words or characters, not inside a word) where the next piece would pass the wrap width, and at
//   every newline;
// - order: each line reordered by the bidirectional algorithm, so an Arabic sentence reads right
//   to left with its numbers and Latin words left to right in place. Numbers the game writes
//   ("12.3M", "+500", "00:12:34", "Lv.12") are kept whole and left to right in a right-to-left
//   text, whatever characters stand around them.
// The measuring is the caller's (TextMetrics): real font metrics in the desktop client and its
// headless tests, a simple rule in unit tests. Pure: no drawing, no window.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ui.h"
#include "platform/text/TextScript.h"

namespace engine {

// Sizes of runs in the faces they are drawn with.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Width(const TextRun& run, int pixelSize, bool bold) = 0;
    virtual float LineHeight(Script script, int pixelSize, bool bold) = 0;
    // Whether the face of `script` draws `character` (a code point).
    virtual bool Provides(Script script, char32_t character) = 0;
};

struct TextStyle {
    Script script = Script::Latin;  // of the text's language: its face, direction and line rules
    int pixelSize = 32;
    bool bold = false;
    float wrapWidth = 0;  // 0: break at newlines only
};

struct LaidOutLine {
    std::string logical;        // the line's characters in reading order, spaces at its end too
    std::vector<TextRun> runs;  // visual order, left to right
    std::vector<float> widths;  // of each run
    float width = 0;
    float height = 0;
};

struct LaidOutText {
    std::vector<LaidOutLine> lines;
    bool rightToLeft = false;  // the text's base direction: start and end alignment mirror
    float width = 0;           // of the widest line
    float height = 0;          // of all lines
};

LaidOutText LayOutText(std::string_view text, const TextStyle& style, TextMetrics& metrics);

// Where a line of `width` starts in a box: left and right alignment are the start and the end of
// the line, so they swap in a right-to-left text.
float LineStart(Text::Align align, bool rightToLeft, float boxLeft, float boxWidth, float width);

// The characters of `run` that its face does not draw (none once every run found a face),
// leaving out the invisible ones (newlines, joiners, direction marks).
std::u32string MissingCharacters(const TextRun& run, TextMetrics& metrics);

}  // namespace engine
