/*
 * Answers reads from a map in memory and reports changes through OnKeyChanged, called once the map
 * already holds the new state. Writes end in Set, which compares first, so storing an equal value
 * reports nothing.
 */
#include "platform/PreferenceCache.h"

namespace engine {

const PreferenceCache::Value* PreferenceCache::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PreferenceCache::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    // get_if gives null for the other type, so a key that holds a string reads as the default;
    // nothing is converted.
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string PreferenceCache::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void PreferenceCache::SetInt(std::string_view key, int value) { Set(key, value); }

// The game sets its long list strings on every payout, mostly unchanged: compare before copying.
void PreferenceCache::SetString(std::string_view key, std::string_view value) {
    const Value* stored = Find(key);
    const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
    if (text && *text == value) return;
    Set(key, std::string(value));
}

void PreferenceCache::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        // The comparison covers the type too: the int 5 over the string "5" is a change and
        // replaces it.
        it->second = std::move(value);
    } else {
        return;
    }
    OnKeyChanged(key);
}

bool PreferenceCache::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceCache::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key is no change and is not reported.
    if (it == values_.end()) return;
    values_.erase(it);
    OnKeyChanged(key);
}

std::vector<Preferences::Entry> PreferenceCache::AllEntries() const {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        Entry entry;
        entry.key = key;
        if (const int* number = std::get_if<int>(&value)) {
            entry.isInt = true;
            entry.intValue = *number;
        } else {
            // std::get throws on another type, so a third kind of value would need its own branch
            // here.
            entry.stringValue = std::get<std::string>(value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace engine
