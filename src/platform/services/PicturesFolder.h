#pragma once
// The user's pictures folder on the desktop, as the XDG user directories name it: the
// XDG_PICTURES_DIR of the environment, else the one in user-dirs.dirs (in XDG_CONFIG_HOME, else
// ~/.config), else ~/Pictures. Empty when there is no home folder to put it in.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// `variable` reads the environment (a test passes its own).
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

std::filesystem::path PicturesFolder(const EnvironmentReader& variable = ProcessEnvironment);

// The value of XDG_PICTURES_DIR in a user-dirs.dirs text, "$HOME" replaced by `home`; nothing when
// the file does not set it to an absolute or a home-relative path.
std::optional<std::filesystem::path> PicturesDirInUserDirs(const std::string& text,
                                                           const std::filesystem::path& home);

}  // namespace engine
