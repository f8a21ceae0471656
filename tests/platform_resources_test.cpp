// The assets folder: paths are kept inside it, whatever the data asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform_capture_log.h"
#include "platform_temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Checks how asset paths are resolved and how the assets folder itself is found. The fixture
// builds a small tree on disk with a folder inside the root, one outside it and a symbolic link to
// each, and the tests then ask for paths through all of them. Resolve decides whether a path may
// be used, and LoadText and Exists are held to the same decision. The remaining tests look for the
// root through an environment variable, the source tree and the folders around an executable.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        // Clears what an interrupted run with the same process id may have left, since creating a
        // link that already exists would throw.
        fs::remove_all(base);
        fs::create_directories(root / "tables");
        fs::create_directories(base / "outside");
        std::ofstream(root / "tables" / "axes.tsv") << "level\tcoins\n1\t100\n";
        std::ofstream(base / "outside" / "secret.txt") << "not an asset";
        // The two links differ in where they lead: escape goes out of the root and must be
        // refused, alias stays inside it and must work.
        fs::create_directory_symlink(base / "outside", root / "escape");
        fs::create_directory_symlink(root / "tables", root / "alias");
    }
    ~ResourcesTest() override { fs::remove_all(base); }

    // The process id keeps test processes running side by side out of each other's folders. The
    // members below are initialised in this order, root from base and resources from root and log,
    // so the order must stay.
    fs::path base = fs::temp_directory_path() / ("zarvok-resources-" + std::to_string(::getpid()));
    fs::path root = base / "assets";
    zarvok_test::CaptureLog log;
    engine::Resources resources{root, log};
};

TEST_F(ResourcesTest, ResolvesSafePathsInsideTheRoot) {
    for (const char* path : {"tables/axes.tsv", "tables/./axes.tsv", "tables//axes.tsv",
                             "alias/axes.tsv", "tables/missing.tsv"}) {
        const auto resolved = resources.Resolve(path);
        ASSERT_TRUE(resolved.has_value()) << path;
        // The result is the real location with links followed: alias/axes.tsv ends up in tables. A
        // missing file resolves too, because Resolve judges the place and not the existence.
        EXPECT_EQ(resolved->parent_path(), fs::canonical(root / "tables")) << path;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ResourcesTest, RejectsPathsThatLeaveTheRootAndNamesThemInTheLog) {
    // Any ".." is refused, even in "tables/..", which would still end inside the root.
    // escape/secret.txt has no ".." and looks harmless as text, so only following the link shows
    // that it leaves.
    const std::pair<const char*, const char*> cases[] = {
        {"/etc/passwd", "absolute"},
        {"../outside/secret.txt", "\"..\""},
        {"a/../../x", "\"..\""},
        {"tables/..", "\"..\""},
        {"escape/secret.txt", "outside the assets folder"},
        {"", "empty"},
    };
    for (const auto& [path, reason] : cases) {
        log.errors.clear();
        EXPECT_FALSE(resources.Resolve(path).has_value()) << path;
        ASSERT_EQ(log.errors.size(), 1u) << path;
        // The path is searched together with its quotes, so the empty path has to appear as "" in
        // the message.
        EXPECT_NE(log.errors[0].find("\"" + std::string(path) + "\""), std::string::npos)
            << log.errors[0];
        EXPECT_NE(log.errors[0].find(reason), std::string::npos) << log.errors[0];
    }
}

TEST_F(ResourcesTest, LoadsTextOfSafeExistingFilesOnly) {
    EXPECT_EQ(resources.LoadText("tables/axes.tsv"), "level\tcoins\n1\t100\n");
    EXPECT_FALSE(resources.LoadText("escape/secret.txt").has_value());
    // The refused path above has logged its own error, so the list is emptied to count just the
    // next two.
    log.errors.clear();
    EXPECT_FALSE(resources.LoadText("tables/missing.tsv").has_value());
    // A folder lies inside the root but has no text to load, so it fails like a missing file.
    EXPECT_FALSE(resources.LoadText("tables").has_value());
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("Cannot read resource"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("missing.tsv"), std::string::npos) << log.errors[0];
}

TEST_F(ResourcesTest, ExistsOnlyForSafeFiles) {
    EXPECT_TRUE(resources.Exists("tables/axes.tsv"));
    EXPECT_FALSE(resources.Exists("tables/missing.tsv"));
    EXPECT_FALSE(resources.Exists("tables"));
    EXPECT_FALSE(resources.Exists("escape/secret.txt"));
}

TEST(ResourcesDefaultRoot, PrefersTheEnvironmentThenTheAssetsFolder) {
    const char* saved = std::getenv("ZARVOK_ASSETS");
    // Copied before the variable is changed, because setenv may invalidate the pointer from
    // getenv. The pointer itself is later used only to tell whether the variable was set.
    const std::string previous = saved ? saved : "";
    setenv("ZARVOK_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(engine::Resources::FindDefaultRoot(), fs::path("/somewhere/assets"));
    unsetenv("ZARVOK_ASSETS");
    // Built inside the source tree, the folder beside the build is the source tree's own.
    EXPECT_EQ(fs::weakly_canonical(engine::Resources::FindDefaultRoot()),
              fs::weakly_canonical(ZARVOK_SOURCE_ASSETS));
    if (saved) setenv("ZARVOK_ASSETS", previous.c_str(), 1);
}

// Which assets folder goes with an executable, by the folders standing around it.
struct LayoutCase {
    const char* name;
    std::vector<const char*> folders;  // made under a fresh prefix
    const char* executableDir;
    const char* found;  // under the prefix; "" when none goes with it
    // GoogleTest finds this friend by argument lookup and prints the layout's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }
};

class ResourcesBesideExecutable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ResourcesBesideExecutable, FindsTheFolderOfItsLayout) {
    zarvok_test::TempDir prefix;
    for (const char* folder : GetParam().folders) fs::create_directories(prefix.path() / folder);
    const auto found =
        engine::Resources::FindBesideExecutable(prefix.path() / GetParam().executableDir);
    // The streamed *found is evaluated only when the expectation fails, which is when the optional
    // holds a path.
    if (*GetParam().found == '\0')
        EXPECT_FALSE(found.has_value()) << *found;
    else
        EXPECT_EQ(found, prefix.path() / GetParam().found);
}

// The order of preference shows in InstalledBesideOtherAssets: share/zarvok/assets wins over both
// bin/assets and the assets folder next to bin. The names become part of the test names, so they
// must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ResourcesBesideExecutable,
    ::testing::Values(
        LayoutCase{"Installed", {"bin", "share/zarvok/assets"}, "bin", "share/zarvok/assets"},
        // An installed game under a prefix that also holds someone else's assets folder.
        LayoutCase{"InstalledBesideOtherAssets",
                   {"bin", "assets", "bin/assets", "share/zarvok/assets"},
                   "bin",
                   "share/zarvok/assets"},
        LayoutCase{"InTheBuildFolder", {"build/assets"}, "build", "build/assets"},
        LayoutCase{"BesideTheBuildFolder", {"build", "assets"}, "build", "assets"},
        // A game folder without its assets is no installation.
        LayoutCase{"NoneAround", {"bin", "share/zarvok"}, "bin", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
