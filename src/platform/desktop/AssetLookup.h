#pragma once
// Finds the file of a picture or sound named the way scene data names them: relative to the
// assets folder or to the kind's own folder ("pictures/", "sounds/"), with or without the file
// extension ("axes/axe_01" finds pictures/axes/axe_01.png).
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace engine::sdl {

std::optional<std::filesystem::path> FindAsset(const Resources& resources, std::string_view name,
                                               std::string_view folder,
                                               std::initializer_list<std::string_view> extensions);

}  // namespace engine::sdl
