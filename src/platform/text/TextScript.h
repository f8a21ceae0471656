#pragma once
// Writing systems the game's languages use and what each needs from a font: a fontconfig family
// and language (which also picks the face inside the CJK collection), the shaping script tag and
// the direction. A text is drawn in runs of one script each (TextLayout.h).
#include <string>
#include <string_view>

namespace engine {

enum class Script {
    Latin,  // also Cyrillic and Greek: one Noto Sans face covers all three
    Arabic,
    Devanagari,
    Bengali,
    Tamil,
    Thai,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
};
inline constexpr int kScriptCount = 10;

struct ScriptFont {
    const char* family;      // fontconfig family
    const char* language;    // fontconfig language, chooses the face inside a collection
    const char* shapingTag;  // ISO 15924 tag for the shaper; null = the shaper tells from the text
    bool rightToLeft;
    bool cjk;  // lives in the large CJK collection
};

const ScriptFont& FontNeeds(Script script);
// The script of a language, by its name ("Japanese", "ChineseTW") or its code ("ja", "zh-tw");
// Latin for every other language.
Script ScriptOfLanguage(std::string_view language);

// A piece of text drawn in one face and one direction.
struct TextRun {
    std::string text;
    Script script = Script::Latin;
    bool rightToLeft = false;
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
