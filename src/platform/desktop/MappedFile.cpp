/*
 * Maps a whole file at construction and unmaps it at destruction; data_ is set only when mmap
 * succeeds, and the other methods take it as the sign of success.
 */
#include "platform/desktop/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace engine::sdl {

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem_ = std::strerror(errno);
        return;
    }
    struct stat about {};
    if (::fstat(fd, &about) != 0) {
        problem_ = std::strerror(errno);
    } else if (about.st_size <= 0) {
        // Checked before mapping, since mmap refuses a length of zero.
        problem_ = "the file is empty";
    } else if (about.st_size > INT_MAX) {
        problem_ = "the file is too large";  // a stream over memory counts its bytes in an int
    } else {
        void* data =
            ::mmap(nullptr, static_cast<std::size_t>(about.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        // mmap signals failure with MAP_FAILED, which is not null, so it must not reach data_.
        if (data == MAP_FAILED) {
            problem_ = std::strerror(errno);
        } else {
            data_ = data;
            size_ = static_cast<std::size_t>(about.st_size);
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(data_, size_);
}

SDL_RWops* MappedFile::Stream() const {
    // The constructor's INT_MAX limit keeps this cast from overflowing.
    return data_ ? SDL_RWFromConstMem(data_, static_cast<int>(size_)) : nullptr;
}

}  // namespace engine::sdl
