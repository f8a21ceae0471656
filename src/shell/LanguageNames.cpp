/*
 * Looks up a language's own spelling in a fixed table indexed by the enumeration value.
 */
#include "shell/LanguageNames.h"

#include <array>

namespace Quillmoor::Plus {

std::string_view OwnName(Language language) {
    // In the order of the Language enumeration.
    static constexpr std::array<std::string_view, kLanguageCount> kNames{
        "English",   "Français",   "Español",    "Italiano",   "Deutsch", "한국어",   "简体中文",
        "日本語",    "Русский",    "Português",  "Polski",     "বাংলা",   "Bosanski", "Català",
        "Čeština",   "Cymraeg",    "Dansk",      "Suomi",      "हिन्दी",   "Hrvatski", "Magyar",
        "Indonesia", "Nederlands", "Slovenčina", "Shqip",      "Српски",  "Svenska",  "Kiswahili",
        "தமிழ்",      "ไทย",        "Türkçe",     "Tiếng Việt", "العربية", "繁體中文",
    };
    // The index is not range-checked, so the argument must be a declared member; a new language
    // needs its entry at the same position here.
    return kNames[static_cast<std::size_t>(language)];
}

}  // namespace Quillmoor::Plus
