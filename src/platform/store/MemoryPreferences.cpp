/*
 * Makes an empty memory store, returned as the general interface.
 */
#include "platform/store/MemoryPreferences.h"

namespace engine {

std::unique_ptr<Preferences> MakeMemoryPreferences() {
    return std::make_unique<MemoryPreferences>();
}

}  // namespace engine
