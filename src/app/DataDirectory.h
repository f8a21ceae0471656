#pragma once
#include <filesystem>

namespace Quillmoor::Zarvok {

// The per-user data folder, by the desktop convention: $XDG_DATA_HOME/Quillmoor/Zarvok, else
// ~/.local/share/Quillmoor/Zarvok.
std::filesystem::path DefaultDataDirectory();
// The save database inside a data folder.
std::filesystem::path SaveDatabasePath(const std::filesystem::path& dataDir);

}  // namespace Quillmoor::Zarvok
