/*
 * Turns the JSON of a language file into text and sprite maps; a fault of the whole file sets
 * error and returns early with both maps empty, while a bad entry is only noted in skipped.
 */
#include "LocalizationFile.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

namespace engine {

namespace {

// `prefix` appears only in the report, so a numeric "icon" under sprites reads "sprites.icon is
// not a string".
void ReadEntry(const std::string& key, const nlohmann::json& value,
               std::unordered_map<std::string, std::string>& into,
               std::vector<std::string>& skipped, std::string_view prefix) {
    if (value.is_string())
        into[key] = value.get<std::string>();
    else
        skipped.push_back(std::string(prefix) + key + " is not a string");
}

}  // namespace

LanguageFile ParseLanguageFile(std::string_view json) {
    LanguageFile file;
    nlohmann::json root;
    if (const auto fault = ParseJson(json, root)) {
        file.error = "not valid JSON at line " + std::to_string(fault->line) + ", column " +
                     std::to_string(fault->column) + ": " + fault->reason;
        return file;
    }
    if (!root.is_object()) {
        file.error = "not a JSON object of key to text";
        return file;
    }
    for (const auto& [key, value] : root.items()) {
        // Only an object named "sprites" is opened up. A string of that name is an ordinary text,
        // and an object under another key is skipped.
        if (key != "sprites" || !value.is_object()) {
            ReadEntry(key, value, file.texts, file.skipped, "");
            continue;
        }
        for (const auto& [spriteKey, path] : value.items())
            ReadEntry(spriteKey, path, file.sprites, file.skipped, "sprites.");
    }
    return file;
}

}  // namespace engine
