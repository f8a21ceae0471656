/*
 * Replays entries in list order through the store's ordinary setters, so they count as normal
 * changes there, and a key listed twice ends with its last value.
 */
#include "platform/store/PreferenceEntries.h"

namespace engine {

void WriteEntries(Preferences& into, const std::vector<Preferences::Entry>& entries) {
    for (const auto& entry : entries) {
        if (entry.isInt)
            into.SetInt(entry.key, entry.intValue);
        else
            into.SetString(entry.key, entry.stringValue);
    }
}

std::unique_ptr<Preferences> MemoryPreferencesHolding(
    const std::vector<Preferences::Entry>& entries) {
    auto store = MakeMemoryPreferences();
    WriteEntries(*store, entries);
    return store;
}

}  // namespace engine
