#pragma once
// Reading one language file of the localization service. The file is a JSON object whose string
// members are the texts by key; an optional member "sprites" holds an object of picture paths by
// key. Entries that are not strings are skipped and reported.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct LanguageFile {
    std::unordered_map<std::string, std::string> texts;
    std::unordered_map<std::string, std::string> sprites;
    std::string error;                 // why the whole file was unusable; empty when it was read
    std::vector<std::string> skipped;  // members ignored, with the reason
};

LanguageFile ParseLanguageFile(std::string_view json);

}  // namespace engine
