#pragma once
// Resources by path, rooted in the assets folder. A path that is absolute or climbs out with ".."
// is a data error: it is logged and nothing is read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Resources {
public:
    Resources(std::filesystem::path root, Log& log);
    const std::filesystem::path& root() const { return root_; }
    // The file's full path when `relative` is a safe path inside the root, else nothing (logged).
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    // Whole text of a resource; nothing (logged) when unsafe or unreadable.
    std::optional<std::string> LoadText(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    // The assets folder: $ZARVOK_ASSETS, else the one that goes with the executable (see below),
    // else the source tree's.
    static std::filesystem::path FindDefaultRoot();
    // The assets that go with an executable in `executableDir`: installed under a prefix
    // (bin/zarvok beside share/zarvok/assets), else in or beside a build folder.
    static std::optional<std::filesystem::path> FindBesideExecutable(
        const std::filesystem::path& executableDir);

private:
    std::filesystem::path root_;
    mutable std::optional<std::filesystem::path> canonicalRoot_;  // found at the first look-up
    Log& log_;
};

}  // namespace engine
