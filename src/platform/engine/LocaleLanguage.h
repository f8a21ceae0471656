#pragma once
// The game's name of the language of a POSIX locale ("de_DE.UTF-8" → "German").
#include <string>
#include <string_view>

namespace engine {

// The English name, as the language window names it, of the locale's language; "English" for
// "C", "POSIX", an empty locale and languages the game does not offer.
std::string LanguageFromLocale(std::string_view locale);

}  // namespace engine
