#include "app/DataDirectory.h"

#include <cstdlib>

namespace Quillmoor::Zarvok {

std::filesystem::path DefaultDataDirectory() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
    else base = std::filesystem::temp_directory_path();
    return base / "Quillmoor" / "Zarvok";
}

std::filesystem::path SaveDatabasePath(const std::filesystem::path& dataDir) { return dataDir / "zarvok.db"; }

}  // namespace Quillmoor::Zarvok
