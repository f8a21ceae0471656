// A file mapped into memory for the font faces: its bytes and a stream over them, or a clear
// reason and nothing mapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/MappedFile.h"
#include "platform_temp_dir.h"

namespace engine::sdl::test {
namespace {

TEST(MappedFile, GivesTheFileBytesAndAStreamOverThem) {
    zarvok_test::TempDir dir;
    const auto path = dir.path() / "face.ttf";
    std::string bytes(70000, '\0');  // more than a page, with a zero byte inside
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    std::ofstream(path, std::ios::binary) << bytes;

    const MappedFile file(path.string());
    ASSERT_TRUE(file.mapped()) << file.problem();
    ASSERT_EQ(file.size(), bytes.size());
    EXPECT_EQ(std::string(static_cast<const char*>(file.data()), file.size()), bytes);

    SDL_RWops* stream = file.Stream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(SDL_RWsize(stream), static_cast<Sint64>(bytes.size()));
    std::vector<char> tail(100);
    ASSERT_EQ(SDL_RWseek(stream, -100, RW_SEEK_END), static_cast<Sint64>(bytes.size() - 100));
    ASSERT_EQ(SDL_RWread(stream, tail.data(), 1, tail.size()), tail.size());
    EXPECT_EQ(std::string(tail.begin(), tail.end()), bytes.substr(bytes.size() - 100));
    SDL_RWclose(stream);
    // Mapped, the file can go: the bytes stay until the mapping does.
    std::filesystem::remove(path);
    EXPECT_EQ(std::string(static_cast<const char*>(file.data()), file.size()), bytes);
}

TEST(MappedFile, SaysWhyNothingIsMapped) {
    zarvok_test::TempDir dir;
    std::ofstream(dir.path() / "empty.ttf");
    struct Case {
        std::filesystem::path path;
        std::string problem;  // "" for any non-empty reason
    };
    for (const Case& c :
         {Case{dir.path() / "missing.ttf", "No such file or directory"},
          Case{dir.path() / "empty.ttf", "the file is empty"}, Case{dir.path(), ""}}) {
        const MappedFile file(c.path.string());
        EXPECT_FALSE(file.mapped()) << c.path;
        EXPECT_EQ(file.data(), nullptr) << c.path;
        EXPECT_EQ(file.size(), 0u) << c.path;
        EXPECT_EQ(file.Stream(), nullptr) << c.path;
        EXPECT_FALSE(file.problem().empty()) << c.path;
        if (!c.problem.empty()) {
            EXPECT_EQ(file.problem(), c.problem) << c.path;
        }
    }
}

}  // namespace
}  // namespace engine::sdl::test
