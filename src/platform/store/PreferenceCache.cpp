/*
 * Keeps values of two kinds in a hash map and sends both setters through one template, which
 * stores and reports a key only if its kind or value differs. Reads go through Find and fall back
 * to the default. Subclasses hear of a change after the map is updated, so a look-up from
 * OnKeyChanged sees the new state.
 */
#include "platform/store/PreferenceCache.h"

#include <algorithm>

namespace engine {

const PreferenceCache::Value* PreferenceCache::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PreferenceCache::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    // No conversion between kinds: a stored string "7" read as an int gives the default.
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string PreferenceCache::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void PreferenceCache::SetInt(std::string_view key, int value) { Set<int>(key, value); }

// The game sets its long list strings on every payout, mostly unchanged: compare before copying.
void PreferenceCache::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

// T is the stored type and Given the passed one, so a string_view is compared without building a
// string. Setting 5 over 5 returns early; setting 5 over the string "5" replaces it and reports a
// change.
template <class T, class Given>
void PreferenceCache::Set(std::string_view key, const Given& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), T(value));
    } else if (const T* stored = std::get_if<T>(&it->second); stored && *stored == value) {
        return;
    } else {
        it->second = T(value);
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
            entry.stringValue = std::get<std::string>(value);
        }
        entries.push_back(std::move(entry));
    }
    // The hash map has no dependable order; sorting by key makes the listing repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace engine
