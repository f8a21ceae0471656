/*
 * Checks a save against the number of levels in the axe table and describes the first thing that
 * does not fit. Separate helpers cover board lists, per-level lists and single level numbers, and
 * return an empty optional when their key fits. The public function runs them in a fixed order and
 * puts the level count in front of the message.
 */
#include "state/SaveTableFit.h"

#include "platform/engine/Preferences.h"
#include "state/ListText.h"
#include "state/StoredKeyRules.h"

namespace Quillmoor::Zarvok {

namespace {

std::optional<std::string> BoardShortfall(const engine::Preferences& save, const char* key,
                                          std::size_t levels) {
    const std::string board = StoredText(save, key);
    const auto entries = ParseIntEntries(board);
    for (std::size_t mat = 0; mat < entries.size(); ++mat) {
        const std::int32_t level = entries[mat].value.value_or(0);
        // The sign is tested before the cast, since a negative level would become a huge size_t
        // and look like a shortfall.
        if (level > 0 && static_cast<std::size_t>(level) > levels)
            return std::string(key) + " holds level " + std::to_string(level) + " on mat " +
                   std::to_string(mat + 1);
    }
    return std::nullopt;
}

std::optional<std::string> ListShortfall(const engine::Preferences& save, const char* key,
                                         std::size_t levels) {
    const std::string text = StoredText(save, key);
    if (text.empty()) return std::nullopt;
    // Just the count matters here, and unreadable entries are counted too, so a price list of
    // doubles can go through the int parser.
    const std::size_t entries = ParseIntEntries(text).size();
    if (entries <= levels) return std::nullopt;
    return std::string(key) + " holds " + std::to_string(entries) + " levels";
}

std::optional<std::string> LevelShortfall(const engine::Preferences& save, const char* key,
                                          std::size_t highest) {
    const std::int32_t level = StoredInt(save, key);
    if (level <= 0 || static_cast<std::size_t>(level) <= highest) return std::nullopt;
    return std::string(key) + " is " + std::to_string(level);
}

}  // namespace

std::optional<std::string> SaveTableShortfall(const engine::Preferences& save, std::size_t levels) {
    std::optional<std::string> missing = BoardShortfall(save, "axesString", levels);
    if (!missing) missing = BoardShortfall(save, "axeBoxString", levels);
    if (!missing) missing = LevelShortfall(save, "lastUnlock", levels);
    // The extra box's level is an index into the table: 0 is its first row.
    if (!missing && levels > 0) missing = LevelShortfall(save, "expLevel", levels - 1);
    for (const char* key : {"coinsPriceString", "rubiesPriceString", "extraBoxExpString"})
        if (!missing) missing = ListShortfall(save, key, levels);
    if (!missing) return std::nullopt;
    return "the save needs more than the " + std::to_string(levels) +
           " levels of the axe table: " + *missing;
}

}  // namespace Quillmoor::Zarvok
