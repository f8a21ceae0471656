#pragma once
// The save as JSON text: one object of every stored key, ints as numbers and strings as strings,
// sorted by key. --print-save prints it, --export-save writes it and --import-save reads it back.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Preferences.h"

namespace Quillmoor::Zarvok {

// Bytes of a string that are not UTF-8 are written as U+FFFD, so the text is always JSON.
std::string DumpSaveAsJson(const engine::Preferences& prefs);

// The entries of a text in the form DumpSaveAsJson writes; nothing, with `error` saying why, when
// the text is not that form (not JSON, not an object, a value neither an int32 nor a string).
std::optional<std::vector<engine::Preferences::Entry>> ParseSaveJson(std::string_view text,
                                                                     std::string& error);

// Writes DumpSaveAsJson of `prefs` to `path` through a temporary file and a rename, so the file
// is either whole or untouched. Empty on success, else why it failed.
std::string WriteSaveJsonFile(const std::filesystem::path& path, const engine::Preferences& prefs);

}  // namespace Quillmoor::Zarvok
