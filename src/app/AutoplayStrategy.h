#pragma once
// A player for the headless game that acts only as a person could: it reads what the board and
// the windows show, then presses buttons and drags axes. Act() makes at most one move and names
// it ("merge", "buy", "sell", "close", …), or returns "" when it sees nothing to do.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HeadlessGame;
}

namespace Quillmoor::Zarvok {

class AutoplayStrategy {
public:
    virtual ~AutoplayStrategy() = default;
    virtual std::string Act() = 0;
};

// The strategies by the names the command line takes: "simple" (buys level 1 only) and
// "player" (plays as an attentive player would). Null for any other name.
std::unique_ptr<AutoplayStrategy> MakeAutoplay(std::string_view strategy,
                                               engine::HeadlessGame& game);
const std::vector<std::string>& AutoplayStrategyNames();

}  // namespace Quillmoor::Zarvok
