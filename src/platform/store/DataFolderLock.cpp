/*
 * Ties a kernel lock to an open descriptor of the folder: Take opens and locks it, then hands the
 * descriptor to a lock object whose destructor closes it and so releases the lock.
 */
#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& folder,
                                             std::optional<DataFolderLock>& lock,
                                             std::string& error) {
    std::error_code made;
    // The error is not checked here, because the open below fails if there is still no folder.
    std::filesystem::create_directories(folder, made);
    // Close-on-exec: a program the game starts must not keep the folder locked after it quits.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open \"" + folder.string() + "\": " + std::strerror(errno);
        return Outcome::kUnavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) return Outcome::kHeldByAnother;
        error = "cannot lock \"" + folder.string() + "\": " + std::strerror(cause);
        return Outcome::kUnavailable;
    }
    // The move sets the temporary's descriptor to -1, so its destructor does not close the lock.
    lock.emplace(DataFolderLock(fd));
    return Outcome::kTaken;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
