#pragma once
// A preference store that lives in memory only, for tests and for a session whose save file
// cannot be opened. It counts flushes so tests can check when the game commits.
#include "platform/store/PreferenceCache.h"

namespace engine {

class MemoryPreferences final : public PreferenceCache {
public:
    void Flush() override { ++flushCount_; }
    int flushCount() const { return flushCount_; }

private:
    int flushCount_ = 0;
};

}  // namespace engine
