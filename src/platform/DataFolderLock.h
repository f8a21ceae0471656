#pragma once
// One game per data folder: an advisory lock (flock) on a file in the folder, held for the life
// of the game. The kernel drops it when the process ends in any way, so a killed game never
// leaves a stale lock behind.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "zarvok.lock";

    enum class Outcome { kTaken, kHeldByAnother, kUnavailable };
    // Creates the folder if needed and takes its lock. kUnavailable (the folder or the lock file
    // cannot be made, `error` says why) leaves the caller to play on unguarded.
    static Outcome Take(const std::filesystem::path& folder, std::optional<DataFolderLock>& lock,
                        std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
