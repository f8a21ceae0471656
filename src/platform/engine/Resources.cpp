#include "platform/engine/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// True when `path` lies inside `root` (both canonical).
bool IsInside(const fs::path& path, fs::path root) {
    if (!root.has_filename())
        root = root.parent_path();  // a trailing '/' iterates as an empty part
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

}  // namespace

Resources::Resources(fs::path root, Log& log) : root_(std::move(root)), log_(log) {}

std::optional<fs::path> Resources::Resolve(std::string_view relative) const {
    const fs::path path(relative);
    auto reject = [&](const char* why) {
        log_.Error("Resource path \"" + std::string(relative) + "\" rejected: " + why);
        return std::nullopt;
    };
    if (relative.empty()) return reject("empty");
    if (path.is_absolute() || path.has_root_path()) return reject("absolute paths are not allowed");
    for (const fs::path& part : path) {
        if (part == "..") return reject("\"..\" is not allowed");
    }
    std::error_code error;
    if (!canonicalRoot_) {
        fs::path root = fs::weakly_canonical(root_, error);
        if (error) return reject("cannot be resolved");
        canonicalRoot_ = std::move(root);
    }
    const fs::path& root = *canonicalRoot_;
    // Below the canonical root only a link can lead elsewhere: a path through one is resolved in
    // full, any other is the root and the path (each resolve of every part would ask the system
    // about each folder above the assets again, for every picture looked up).
    fs::path full = (root / path).lexically_normal();
    fs::path walked = root;
    for (const fs::path& part : path.lexically_normal()) {
        walked /= part;
        const fs::file_status status = fs::symlink_status(walked, error);
        if (fs::is_symlink(status)) {
            full = fs::weakly_canonical(full, error);
            break;
        }
        if (error || !fs::exists(status)) break;  // nothing further down exists
    }
    error.clear();
    if (!IsInside(full, root)) return reject("leads outside the assets folder");
    return full;
}

std::optional<std::string> Resources::LoadText(std::string_view relative) const {
    std::optional<fs::path> path = Resolve(relative);
    if (!path) return std::nullopt;
    std::error_code error;
    std::ifstream file;
    if (fs::is_regular_file(*path, error)) file.open(*path, std::ios::binary);
    std::ostringstream text;
    if (file.is_open()) text << file.rdbuf();
    if (!file.is_open() || file.bad()) {
        log_.Error("Cannot read resource \"" + path->string() + "\"");
        return std::nullopt;
    }
    return std::move(text).str();
}

bool Resources::Exists(std::string_view relative) const {
    std::optional<fs::path> path = Resolve(relative);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<fs::path> Resources::FindBesideExecutable(const fs::path& executableDir) {
    const fs::path prefix = executableDir.parent_path();
    std::error_code error;
    for (const fs::path& assets :
         {prefix / "share" / "zarvok" / "assets", executableDir / "assets", prefix / "assets"}) {
        if (fs::is_directory(assets, error)) return assets;
    }
    return std::nullopt;
}

fs::path Resources::FindDefaultRoot() {
    if (const char* fromEnvironment = std::getenv("ZARVOK_ASSETS");
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        if (auto beside = FindBesideExecutable(executable.parent_path())) return *beside;
    }
    return ZARVOK_SOURCE_ASSETS;
}

}  // namespace engine
