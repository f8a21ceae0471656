/*
 * Keeps the strategy names and the objects they create together. Command-line parsing checks
 * --autoplay against the list, so a new strategy needs both an entry there and a branch in
 * MakeAutoplay.
 */
#include "app/AutoplayStrategy.h"

#include "app/AttentivePlayer.h"
#include "app/Autoplay.h"

namespace Quillmoor::Zarvok {

const std::vector<std::string>& AutoplayStrategyNames() {
    static const std::vector<std::string> names{"simple", "player"};
    return names;
}

std::unique_ptr<AutoplayStrategy> MakeAutoplay(std::string_view strategy,
                                               engine::HeadlessGame& game) {
    if (strategy == "simple") return std::make_unique<Autoplay>(game);
    if (strategy == "player") return std::make_unique<AttentivePlayer>(game);
    return nullptr;
}

}  // namespace Quillmoor::Zarvok
