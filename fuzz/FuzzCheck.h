#pragma once
// What the harnesses share: a broken invariant stops the run with a message, so libFuzzer keeps
// the input that broke it; a scratch folder for harnesses whose code under test reads files.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zarvok_fuzz {

#define ZARVOK_FUZZ_CHECK(condition, what)                                         \
    do {                                                                           \
        if (!(condition)) {                                                        \
            std::fprintf(stderr, "invariant broken: %s (%s)\n", what, #condition); \
            std::abort();                                                          \
        }                                                                          \
    } while (false)

// One folder per process, removed at exit: in memory (/dev/shm) where there is one, as the disk's
// syncs would slow every run of the harnesses that write files, else in the temporary folder.
inline std::filesystem::path ScratchBase() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

inline const std::filesystem::path& ScratchDir() {
    struct Dir {
        std::filesystem::path path = ScratchBase() / ("zarvok-fuzz-" + std::to_string(::getpid()));
        Dir() { std::filesystem::create_directories(path); }
        ~Dir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static Dir dir;
    return dir.path;
}

inline void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace zarvok_fuzz
