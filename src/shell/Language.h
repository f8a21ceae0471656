#pragma once
// The languages the game offers, with their locale records and flag pictures. The numbering is
// fixed; a language is stored and compared by its member name ("ChineseTW" in one word).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor::Plus {

enum class Language {
    English,
    French,
    Spanish,
    Italian,
    German,
    Korean,
    Chinese,
    Japanese,
    Russian,
    Portuguese,
    Polish,
    Bengali,
    Bosnian,
    Catalan,
    Czech,
    Welsh,
    Danish,
    Finnish,
    Hindi,
    Croatian,
    Hungarian,
    Indonesian,
    Dutch,
    Slovak,
    Albanian,
    Serbian,
    Swedish,
    Swahili,
    Tamil,
    Thai,
    Turkish,
    Vietnamese,
    Arabic,
    ChineseTW,
};
inline constexpr int kLanguageCount = 34;

struct LocaleInfo {
    std::string_view name;         // the member name
    std::string_view code;         // the text store's language code ("in" for Indonesian)
    std::string_view displayName;  // shown in the language list (kept in simplified Chinese)
    std::string_view country;      // empty for every language
};

const LocaleInfo& Locale(Language language);
const std::array<LocaleInfo, kLanguageCount>& AllLocales();

// The language of a member name; `ignoreCase` lets "french" select French.
std::optional<Language> LanguageFromName(std::string_view name, bool ignoreCase = false);
std::optional<Language> LanguageFromCode(std::string_view code);

// Resource name of the flag: "Flags/{name}_FLAG" in lower case (English gives flags/english_flag).
std::string FlagResource(Language language);
// The flag picture's file in the assets folder: "pictures/" + FlagResource + ".png".
std::string FlagPicturePath(Language language);

// Asks the localization service to switch to `language`; false when it refused or is absent.
bool ChangeLanguage(Language language);

}  // namespace Quillmoor::Plus
