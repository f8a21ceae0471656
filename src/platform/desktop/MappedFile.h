#pragma once
// A file's bytes mapped read-only into memory, for the font faces: FreeType then reads glyphs
// straight from memory, where a face opened through a stdio stream seeks and reads the file
// (two system calls) for nearly every glyph it loads, which made the first frame in a new
// script several times dearer. Pages come in as they are touched, so the 20 MB CJK collection
// costs only what its drawn glyphs use. The descriptor is closed once the file is mapped.
#include <SDL2/SDL_rwops.h>

#include <cstddef>
#include <string>

namespace engine::sdl {

class MappedFile {
public:
    // Maps `path`; on failure the file is empty and `problem()` says why.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool mapped() const { return data_ != nullptr; }
    const void* data() const { return data_; }
    std::size_t size() const { return size_; }
    const std::string& problem() const { return problem_; }
    // A stream over the mapped bytes (null when nothing is mapped); it must be closed before
    // the mapping goes.
    SDL_RWops* Stream() const;

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
    std::string problem_;
};

}  // namespace engine::sdl
