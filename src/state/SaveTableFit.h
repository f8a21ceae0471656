#pragma once
// Whether the economy tables can hold a save: every level it names exists (an axe or a box on
// the board, the highest level reached, the extra box's level) and no per-level list is longer
// than the table has rows. A save the tables cannot hold is never fitted to them (that would
// clear axes, lower levels and drop prices the player earned, and the next save would make it
// for good): like a damaged table, it stops the start with the save untouched.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Preferences;
}

namespace Quillmoor::Zarvok {

// What the save needs that a table of `levels` levels lacks; nothing when the table holds it.
std::optional<std::string> SaveTableShortfall(const engine::Preferences& save, std::size_t levels);

}  // namespace Quillmoor::Zarvok
