#pragma once
// The store of a scripted game that may be killed. Writes stay in its own cache until a flush
// hands the changed keys to the real store and commits them there; a kill drops what was not
// committed, so the real store keeps exactly what a killed process leaves in its database. The
// killed game runs no more code, so later flushes are the script's own edits of the save, until
// the store is frozen for the dead game's teardown.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/PreferenceCache.h"

namespace Quillmoor::Zarvok {

class KillableStore final : public engine::PreferenceCache {
public:
    explicit KillableStore(std::unique_ptr<engine::Preferences> store);

    void Flush() override;
    std::vector<engine::StoreNotice> Notices() const override { return store_->Notices(); }
    bool SavingFails() const override { return store_->SavingFails(); }

    // The process dies: the keys not committed are gone.
    void Kill();
    // Every later flush is dropped.
    void Freeze() { frozen_ = true; }

protected:
    void OnKeyChanged(std::string_view key) override { changed_.insert(std::string(key)); }

private:
    void LoadCommitted();

    std::unique_ptr<engine::Preferences> store_;
    std::set<std::string, std::less<>> changed_;
    bool frozen_ = false;
};

}  // namespace Quillmoor::Zarvok
