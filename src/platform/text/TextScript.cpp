/*
 * Two constant tables link languages to fonts: ScriptOfLanguage turns a language's name or code
 * into a Script, and FontNeeds uses that Script as an index to the family, tag and direction.
 */
#include "platform/text/TextScript.h"

#include <array>

namespace engine {

const ScriptFont& FontNeeds(Script script) {
    // Rows follow the order of the Script enumerators, since the enum value is the index:
    // Script::Thai is 5 and picks the sixth row. A script added or moved in the enum needs the
    // same change here.
    static const std::array<ScriptFont, 10> kFonts{{
        {"Noto Sans", "en", nullptr, false, false},
        {"Noto Sans Arabic", "ar", "Arab", true, false},
        {"Noto Sans Devanagari", "hi", "Deva", false, false},
        {"Noto Sans Bengali", "bn", "Beng", false, false},
        {"Noto Sans Tamil", "ta", "Taml", false, false},
        // Not the looped face: it sets a tone mark over an upper vowel inside the consonant.
        {"Noto Sans Thai", "th", "Thai", false, false},
        {"Noto Sans CJK JP", "ja", nullptr, false, true},
        {"Noto Sans CJK KR", "ko", nullptr, false, true},
        {"Noto Sans CJK SC", "zh-cn", nullptr, false, true},
        {"Noto Sans CJK TC", "zh-tw", nullptr, false, true},
    }};
    return kFonts[static_cast<std::size_t>(script)];
}

Script ScriptOfLanguage(std::string_view language) {
    struct Entry {
        std::string_view name, code;
        Script script;
    };
    static const std::array<Entry, 9> kNonLatin{{
        {"Arabic", "ar", Script::Arabic},
        {"Hindi", "hi", Script::Devanagari},
        {"Bengali", "bn", Script::Bengali},
        {"Tamil", "ta", Script::Tamil},
        {"Thai", "th", Script::Thai},
        {"Japanese", "ja", Script::Japanese},
        {"Korean", "ko", Script::Korean},
        {"Chinese", "zh", Script::ChineseSimplified},
        {"ChineseTW", "zh-tw", Script::ChineseTraditional},
    }};
    // Whole strings are compared, case included, so "zh-tw" is never taken for "zh" and row order
    // does not matter.
    for (const Entry& entry : kNonLatin)
        if (entry.name == language || entry.code == language) return entry.script;
    return Script::Latin;
}

}  // namespace engine
