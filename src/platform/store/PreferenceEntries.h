#pragma once
// Moving whole sets of keys between stores: a save read as entries (AllEntries, a JSON file)
// written into another store, e.g. a memory store to try it on.
#include <memory>
#include <vector>

#include "platform/engine/Preferences.h"

namespace engine {

// Writes every entry with its kind of value; keys not among them are left as they are.
void WriteEntries(Preferences& into, const std::vector<Preferences::Entry>& entries);
// A memory store holding exactly `entries`.
std::unique_ptr<Preferences> MemoryPreferencesHolding(
    const std::vector<Preferences::Entry>& entries);

}  // namespace engine
