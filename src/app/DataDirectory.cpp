/*
 * Works out which folder holds the save and claims it for one process. A --data-dir value wins
 * over the per-user folder, and the database and backup paths are both built under the result. An
 * empty path means that no folder was found, so callers test for it before they claim the folder
 * or open a store in it.
 */
#include "app/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/engine/Preferences.h"
#include "platform/store/DataFolderLock.h"
#include "state/SaveProgress.h"

namespace Quillmoor::Zarvok {

namespace {

// Distinct from the codes 1 and 2 that the headless runner returns, so a caller can tell a busy
// folder from other failures.
constexpr int kAlreadyRunningExitCode = 3;

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // The path returned copies pw_dir at once, because getpwuid keeps its result in storage that a
    // later call may overwrite.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return user->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    std::filesystem::path base;
    // A relative $XDG_DATA_HOME is invalid by the convention and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else {
        const std::filesystem::path home = HomeDirectory();
        // Without this check the join below would give the relative path .local/share, and the
        // save would land in the working directory.
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return base / "Quillmoor" / "Zarvok";
}

std::filesystem::path DataDirectoryFor(std::string_view dataDirFlag) {
    return dataDirFlag.empty() ? DefaultDataDirectory() : std::filesystem::path(dataDirFlag);
}

std::filesystem::path SaveDatabasePath(const std::filesystem::path& dataDir) {
    return dataDir / "zarvok.db";
}

engine::StoreOptions GameStoreOptions(const std::filesystem::path& dataDir) {
    engine::StoreOptions options;
    options.backupsDir = (dataDir / "backups").string();
    options.holdsProgress = SaveHoldsProgress;
    return options;
}

std::optional<int> ClaimDataDirectory(const std::filesystem::path& dataDir,
                                      std::optional<engine::DataFolderLock>& lock) {
    std::string error;
    switch (engine::DataFolderLock::Take(dataDir, lock, error)) {
        case engine::DataFolderLock::Outcome::kTaken:
            return std::nullopt;
        case engine::DataFolderLock::Outcome::kHeldByAnother:
            std::cerr << "zarvok: the game is already running with the data folder \""
                      << dataDir.string()
                      << "\"; close it first, or give another folder with --data-dir\n";
            return kAlreadyRunningExitCode;
        case engine::DataFolderLock::Outcome::kUnavailable:
            std::cerr << "zarvok: cannot guard the data folder against a second game (" << error
                      << ")\n";
            // No exit code, as after a successful claim: only a folder held by another game stops
            // the run.
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Quillmoor::Zarvok
