/*
 * Keeps a working copy of another store's entries. Flush carries the changed keys over to that
 * store, and Kill drops whatever was not flushed by loading the copy from it again.
 */
#include "app/script/KillableStore.h"

#include <variant>

namespace Quillmoor::Zarvok {

KillableStore::KillableStore(std::unique_ptr<engine::Preferences> store)
    : store_(std::move(store)) {
    LoadCommitted();
}

void KillableStore::LoadCommitted() {
    for (const auto& entry : AllEntries()) DeleteKey(entry.key);
    for (const auto& entry : store_->AllEntries())
        Load(entry.key, entry.isInt ? Value(entry.intValue) : Value(entry.stringValue));
    // Cleared last, so nothing the reload touched counts as a change to write.
    changed_.clear();
}

void KillableStore::Flush() {
    // While frozen, the changed keys stay listed and unwritten.
    if (frozen_) return;
    for (const std::string& key : changed_) {
        const Value* value = Find(key);
        // A changed key that is no longer found was deleted, so the deletion is carried over.
        if (value == nullptr)
            store_->DeleteKey(key);
        else if (const int* number = std::get_if<int>(value))
            store_->SetInt(key, *number);
        else
            store_->SetString(key, std::get<std::string>(*value));
    }
    changed_.clear();
    store_->Flush();
}

void KillableStore::Kill() { LoadCommitted(); }

}  // namespace Quillmoor::Zarvok
