// Prints, for every text of the language files given, where ICU lets its lines break and where it
// finds the ends of its words, with the locales the game's text layout asks for in that
// language's script. Built twice: natively against the machine's ICU, and for the browser against
// the site's cut-down break data; tests/web/check_break_positions compares what the two print.
//
//   break_positions LANGUAGE_FILE...   (the language is the file's name: ja.json, zh-tw.json)
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/text/BreakLocales.h"
#include "platform/text/TextScript.h"

namespace {

std::unique_ptr<icu::BreakIterator> Rules(bool lines, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where(locale.c_str());
    std::unique_ptr<icu::BreakIterator> rules(
        lines ? icu::BreakIterator::createLineInstance(where, status)
              : icu::BreakIterator::createWordInstance(where, status));
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "break_positions: no %s rules for %s: %s\n", lines ? "line" : "word",
                     locale.c_str(), u_errorName(status));
        return nullptr;
    }
    return rules;
}

std::string Positions(icu::BreakIterator& rules, const icu::UnicodeString& text) {
    rules.setText(text);
    std::string out;
    for (int32_t p = rules.next(); p != icu::BreakIterator::DONE; p = rules.next())
        out += " " + std::to_string(p);
    return out;
}

std::string LanguageOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        const nlohmann::json texts = nlohmann::json::parse(in, nullptr, false);
        if (!in || texts.is_discarded()) {
            std::fprintf(stderr, "break_positions: cannot read %s\n", argv[i]);
            return 1;
        }
        const std::string language = LanguageOf(argv[i]);
        const engine::Script script = engine::ScriptOfLanguage(language);
        const auto lines = Rules(true, engine::LineBreakLocale(script));
        const auto words = Rules(false, engine::WordBreakLocale(script));
        if (!lines || !words) return 1;
        const nlohmann::json flat = texts.flatten();
        for (const auto& [key, value] : flat.items()) {
            if (!value.is_string()) continue;
            const icu::UnicodeString text = icu::UnicodeString::fromUTF8(value.get<std::string>());
            std::printf("%s %s lines%s words%s\n", language.c_str(), key.c_str(),
                        Positions(*lines, text).c_str(), Positions(*words, text).c_str());
        }
    }
    return 0;
}
