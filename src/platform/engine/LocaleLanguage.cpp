/*
 * Maps a locale string to a language name by cutting it into a language code and a region, both
 * lowered, and looking the code up in a table. The region matters only for Chinese, which is
 * checked before the table; a code found nowhere falls back to English.
 */
#include "platform/engine/LocaleLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// ISO 639-1 code → the language's name; Chinese is told apart by region below.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kLanguages{{
    {"en", "English"},    {"fr", "French"},     {"es", "Spanish"},  {"it", "Italian"},
    {"de", "German"},     {"ko", "Korean"},     {"ja", "Japanese"}, {"ru", "Russian"},
    {"pt", "Portuguese"}, {"pl", "Polish"},     {"bn", "Bengali"},  {"bs", "Bosnian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"cy", "Welsh"},    {"da", "Danish"},
    {"fi", "Finnish"},    {"hi", "Hindi"},      {"hr", "Croatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"nl", "Dutch"},    {"sk", "Slovak"},
    {"sq", "Albanian"},   {"sr", "Serbian"},    {"sv", "Swedish"},  {"sw", "Swahili"},
    {"ta", "Tamil"},      {"th", "Thai"},       {"tr", "Turkish"},  {"vi", "Vietnamese"},
    {"ar", "Arabic"},     {"zh", "Chinese"},
}};

// Regions whose Chinese is written in traditional characters.
constexpr std::array<std::string_view, 3> kTraditionalChineseRegions{"tw", "hk", "mo"};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
    // language[_REGION][.charset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    // "pt_BR.UTF-8" is by now "pt_BR" and splits into "pt" and "br".
    const std::size_t separator = locale.find_first_of("_-");
    const std::string code = Lowered(locale.substr(0, separator));
    // Without a separator, npos + 1 would wrap to 0 and the code would be taken as its own region.
    const std::string region =
        separator == std::string_view::npos ? "" : Lowered(locale.substr(separator + 1));
    // "zh_TW" ends here, while "zh_CN" goes on to the table and gives "Chinese".
    if (code == "zh" &&
        std::find(kTraditionalChineseRegions.begin(), kTraditionalChineseRegions.end(), region) !=
            kTraditionalChineseRegions.end())
        return "ChineseTW";
    for (const auto& [isoCode, name] : kLanguages) {
        if (isoCode == code) return std::string(name);
    }
    return "English";
}

}  // namespace engine
