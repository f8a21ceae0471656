/*
 * Keeps one record per language in a table and answers the lookups by name, code and enum value
 * from it. A record's position is its language's enum value, so the table and the enum must keep
 * the same order. Flag paths and the language switch start from the same record: the name gives
 * the picture, the code goes to the localization service.
 */
#include "shell/Language.h"

#include <algorithm>
#include <cctype>

#include "platform/text/Localization.h"

namespace Quillmoor::Plus {

namespace {

// One language a line.
// clang-format off
constexpr std::array<LocaleInfo, kLanguageCount> kLocales{{
    {"English", "en", "英语", ""},
    {"French", "fr", "法语", ""},
    {"Spanish", "es", "西班牙语", ""},
    {"Italian", "it", "意大利语", ""},
    {"German", "de", "德语", ""},
    {"Korean", "ko", "韩语", ""},
    {"Chinese", "zh", "简体中文", ""},
    {"Japanese", "ja", "日语", ""},
    {"Russian", "ru", "俄语", ""},
    {"Portuguese", "pt", "葡萄牙语", ""},
    {"Polish", "pl", "波兰语", ""},
    {"Bengali", "bn", "孟加拉语", ""},
    {"Bosnian", "bs", "波斯尼亚语", ""},
    {"Catalan", "ca", "加泰罗尼亚语", ""},
    {"Czech", "cs", "捷克语", ""},
    {"Welsh", "cy", "威尔士语", ""},
    {"Danish", "da", "丹麦语", ""},
    {"Finnish", "fi", "芬兰语", ""},
    {"Hindi", "hi", "印地语", ""},
    {"Croatian", "hr", "克罗地亚语", ""},
    {"Hungarian", "hu", "匈牙利语", ""},
    {"Indonesian", "in", "印度尼西亚语", ""},
    {"Dutch", "nl", "荷兰语", ""},
    {"Slovak", "sk", "斯洛伐克语", ""},
    {"Albanian", "sq", "阿尔巴尼亚语", ""},
    {"Serbian", "sr", "塞尔维亚语", ""},
    {"Swedish", "sv", "瑞典语", ""},
    {"Swahili", "sw", "斯瓦西里语", ""},
    {"Tamil", "ta", "泰米尔语", ""},
    {"Thai", "th", "泰语", ""},
    {"Turkish", "tr", "土耳其语", ""},
    {"Vietnamese", "vi", "越南语", ""},
    {"Arabic", "ar", "阿拉伯语", ""},
    {"ChineseTW", "zh-tw", "繁体中文", ""},
}};
// clang-format on

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Case is folded byte by byte, which suits the plain Latin member names. Names of different length
// never match.
bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

const LocaleInfo& Locale(Language language) {
    // at() throws for a value outside the enum, such as one cast from a bad number, instead of
    // reading past the table.
    return kLocales.at(static_cast<std::size_t>(language));
}

const std::array<LocaleInfo, kLanguageCount>& AllLocales() { return kLocales; }

std::optional<Language> LanguageFromName(std::string_view name, bool ignoreCase) {
    // The index found becomes the language, which holds only while the table follows the enum's
    // order.
    for (std::size_t i = 0; i < kLocales.size(); ++i)
        if (SameName(kLocales[i].name, name, ignoreCase)) return static_cast<Language>(i);
    return std::nullopt;
}

// The match is exact, including case: "zh-tw" gives ChineseTW, "zh-TW" gives nothing.
std::optional<Language> LanguageFromCode(std::string_view code) {
    for (std::size_t i = 0; i < kLocales.size(); ++i)
        if (kLocales[i].code == code) return static_cast<Language>(i);
    return std::nullopt;
}

std::string FlagResource(Language language) {
    std::string resource = "Flags/" + std::string(Locale(language).name) + "_FLAG";
    // Lowers the folder and suffix as well as the name: ChineseTW gives "flags/chinesetw_flag".
    std::ranges::transform(resource, resource.begin(), Lower);
    return resource;
}

std::string FlagPicturePath(Language language) {
    return "pictures/" + FlagResource(language) + ".png";
}

bool ChangeLanguage(Language language) {
    auto& service = engine::Localization::Get();
    return service.SetLanguage(Locale(language).code);
}

}  // namespace Quillmoor::Plus
