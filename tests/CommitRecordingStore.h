#pragma once
// A memory store whose every flush records the keys it would have committed, for tests of what a
// kill at each flush would leave on disk (a flush is one transaction, so a kill during flush N
// leaves what flush N - 1 committed).
#include <vector>

#include "platform/store/PreferenceCache.h"

namespace Quillmoor::Zarvok::test {

using Entries = std::vector<engine::Preferences::Entry>;

class CommitRecordingStore final : public engine::PreferenceCache {
public:
    explicit CommitRecordingStore(std::vector<Entries>& commits) : commits_(commits) {}
    void Flush() override { commits_.push_back(AllEntries()); }

private:
    std::vector<Entries>& commits_;
};

}  // namespace Quillmoor::Zarvok::test
