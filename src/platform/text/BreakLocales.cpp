#include "platform/text/BreakLocales.h"

namespace engine {

std::string LineBreakLocale(Script script) {
    const ScriptFont& font = FontNeeds(script);
    // CJK lines do not start with a small kana or a long-vowel mark (strict rules).
    std::string locale = font.language;
    if (font.cjk) locale += "@lb=strict";
    // Japanese breaks between phrases rather than between almost any two characters.
    if (script == Script::Japanese) locale += ";lw=phrase";
    return locale;
}

std::string WordBreakLocale(Script script) { return FontNeeds(script).language; }

}  // namespace engine
