#pragma once
// Writing systems the game's languages use, what each needs from a font (a fontconfig family and
// language, the shaping script tag, the direction) and the split of a text into runs. Today a text
// is one run in the script of the current language; a later split by the characters' own scripts
// (a Latin number inside an Arabic sentence) only has to change SplitIntoRuns.
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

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

struct TextRun {
    std::string text;
    Script script = Script::Latin;
};

std::vector<TextRun> SplitIntoRuns(std::string_view text, Script languageScript);

}  // namespace engine::sdl
