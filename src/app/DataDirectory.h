#pragma once
// Where the game keeps its data, chosen in one place for the window, --headless and --print-save.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class DataFolderLock;
struct StoreOptions;
}  // namespace engine

namespace Quillmoor::Zarvok {

// The per-user data folder, by the desktop convention: $XDG_DATA_HOME/Quillmoor/Zarvok, else
// ~/.local/share/Quillmoor/Zarvok (the home folder from $HOME, else the user database); empty
// when there is no home folder at all.
std::filesystem::path DefaultDataDirectory();
// The folder given with --data-dir, else the per-user one.
std::filesystem::path DataDirectoryFor(std::string_view dataDirFlag);
// The save database inside a data folder.
std::filesystem::path SaveDatabasePath(const std::filesystem::path& dataDir);
// How a game opens its store in a data folder: start-up backups go into "backups" there, and
// the one restored or always kept is the newest that holds progress.
engine::StoreOptions GameStoreOptions(const std::filesystem::path& dataDir);

// Claims the folder for this game: a second game on the same folder is refused with a line on
// stderr and the exit code to return. A folder that cannot be locked at all (read-only) is said
// once and played unguarded.
std::optional<int> ClaimDataDirectory(const std::filesystem::path& dataDir,
                                      std::optional<engine::DataFolderLock>& lock);

}  // namespace Quillmoor::Zarvok
