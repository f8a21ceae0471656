#pragma once
// One game per data folder: an advisory lock (flock) on the folder itself, held for the life of
// the game. Nothing inside the folder can be deleted or replaced to let a second game in (a lock
// on a file there would be lost with the file), and the kernel drops the lock when the process
// ends in any way, so a killed game never leaves a stale lock behind.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class Outcome { kTaken, kHeldByAnother, kUnavailable };
    // Creates the folder if needed and takes its lock. kUnavailable (the folder cannot be made or
    // locked, `error` says why) leaves the caller to play on unguarded.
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
