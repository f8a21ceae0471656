#pragma once
// Whether a save holds a game under way rather than a fresh one: anything earned, bought, merged
// or learnt. A lost save is restored from the newest backup that does, and pruning always keeps it.
namespace engine {
class Preferences;
}

namespace Quillmoor::Zarvok {

bool SaveHoldsProgress(const engine::Preferences& save);

}  // namespace Quillmoor::Zarvok
