/*
 * Finds the directory for pictures by trying several sources in turn and returning the first that
 * gives an absolute path. Environment values come through the reader passed in, and the one
 * settings file is read whole and then parsed as text, so the parser itself needs no disk. A
 * missing or unusable source is no error but simply hands over to the next.
 */
#include "platform/services/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr std::string_view kHome = "$HOME";
constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";

// A relative or empty value counts as unset: "pics" gives nothing, "/data/pics" passes.
std::optional<std::filesystem::path> Absolute(const std::optional<std::string>& value) {
    if (!value || value->empty() || value->front() != '/') return std::nullopt;
    return std::filesystem::path(*value);
}

// A file that cannot be opened gives an empty text, in which the parser finds no setting.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::filesystem::path> PicturesDirInUserDirs(const std::string& text,
                                                           const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(kPicturesKey, 0) != 0) continue;
        std::string value = line.substr(kPicturesKey.size());
        // The size check stops a lone quote from counting as both the opening and the closing one.
        // A malformed line leaves an earlier result standing.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind(kHome, 0) == 0 && !home.empty()) {
            const std::string rest = value.substr(kHome.size());
            if (!rest.empty() && rest.front() != '/') continue;  // "$HOMEX" is no home path
            // Appending an absolute path would replace `home`, so the leading slash goes first:
            // with home "/home/me", "$HOME/Pics" leaves "/Pics", then "Pics", and gives
            // "/home/me/Pics". A bare "$HOME" gives the home folder itself.
            const std::filesystem::path inside = std::filesystem::path(rest).relative_path();
            found = inside.empty() ? home : home / inside;
        } else if (!value.empty() && value.front() == '/') {
            found = std::filesystem::path(value);
        }
    }
    return found;  // the last setting wins, as the shell that reads the file would have it
}

std::filesystem::path PicturesFolder(const EnvironmentReader& variable) {
    if (auto direct = Absolute(variable("XDG_PICTURES_DIR"))) return *direct;
    const std::optional<std::filesystem::path> home = Absolute(variable("HOME"));
    const std::optional<std::filesystem::path> config = Absolute(variable("XDG_CONFIG_HOME"));
    const std::filesystem::path configDir = config ? *config : home ? *home / ".config" : "";
    if (!configDir.empty()) {
        if (auto named =
                PicturesDirInUserDirs(FileText(configDir / "user-dirs.dirs"), home.value_or(""))) {
            return *named;
        }
    }
    return home ? *home / "Pictures" : std::filesystem::path();
}

}  // namespace engine
