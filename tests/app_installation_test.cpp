// The executable on damaged game data: with an economy table missing or faulty it names the file
// and line, exits non-zero and leaves the save folder byte for byte as it was, so no save is ever
// rewritten against a table it was not made for.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "platform_temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file under `dir` by its relative path, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).string()] = ReadFile(entry.path());
    }
    return files;
}

struct GameRun {
    int exitCode = -1;
    std::string errors;
};

// The game in headless mode on the save folder `data`, reading its assets from `assets`.
GameRun RunGame(const fs::path& assets, const fs::path& data, const fs::path& errors) {
    const std::string command = "ZARVOK_ASSETS='" + assets.string() +
                                "' '" ZARVOK_BINARY "' --headless --seconds 2 --data-dir '" +
                                data.string() + "' >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(errors)};
}

// Replaces the `n`th line (1-based) of `text`.
std::string WithLine(const std::string& text, int n, const std::string& line) {
    std::istringstream lines(text);
    std::string out, current;
    for (int i = 1; std::getline(lines, current); ++i) out += (i == n ? line : current) + "\n";
    return out;
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& tables)> damage;
    const char* told;  // the file and line the message names
};

class InstallationFault : public ::testing::TestWithParam<DamageCase> {};

TEST_P(InstallationFault, ExitsNonZeroNamingTheFileAndLeavesTheSaveUntouched) {
    zarvok_test::TempDir root;
    const fs::path data = root.path() / "data";
    const fs::path errors = root.path() / "errors.txt";
    const GameRun first = RunGame(ZARVOK_SOURCE_ASSETS, data, errors);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const auto saved = FilesUnder(data);
    ASSERT_FALSE(saved.empty()) << "the first run saved nothing";

    const fs::path assets = root.path() / "assets";
    fs::create_directories(assets);
    fs::copy(fs::path(ZARVOK_SOURCE_ASSETS) / "tables", assets / "tables");
    GetParam().damage(assets / "tables");
    const GameRun damaged = RunGame(assets, data, errors);
    EXPECT_NE(damaged.exitCode, 0);
    EXPECT_NE(damaged.errors.find(GetParam().told), std::string::npos) << damaged.errors;
    EXPECT_NE(damaged.errors.find("The save was not touched"), std::string::npos) << damaged.errors;
    EXPECT_EQ(FilesUnder(data), saved) << "the save folder changed";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, InstallationFault,
    ::testing::Values(
        DamageCase{"AxeTableMissing", [](const fs::path& t) { fs::remove(t / "axes.tsv"); },
                   "tables/axes.tsv: missing or unreadable"},
        // Level 3's row left out: every later level would move down one.
        DamageCase{"AxeLevelLeftOut",
                   [](const fs::path& t) {
                       WriteFile(t / "axes.tsv", WithLine(ReadFile(t / "axes.tsv"), 4, ""));
                   },
                   "tables/axes.tsv line 5: level 4 where 3 was expected"},
        DamageCase{"GiftLineBroken",
                   [](const fs::path& t) {
                       WriteFile(t / "bonus.tsv", WithLine(ReadFile(t / "bonus.tsv"), 3, "3"));
                   },
                   "tables/bonus.tsv line 3: no second column"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
