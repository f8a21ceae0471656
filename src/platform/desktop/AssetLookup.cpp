/*
 * Tries candidate paths in a fixed order and returns the first that exists, or nothing for an
 * empty name or no match.
 */
#include "platform/desktop/AssetLookup.h"

#include <string>

#include "platform/engine/Resources.h"

namespace engine::sdl {

std::optional<std::filesystem::path> FindAsset(const Resources& resources, std::string_view name,
                                               std::string_view folder,
                                               std::initializer_list<std::string_view> extensions) {
    if (name.empty()) return std::nullopt;
    const bool hasExtension = std::filesystem::path(name).has_extension();
    // The name as given, with each extension in turn, goes before the same attempts inside the
    // folder, so a file at the assets root hides one in the folder.
    for (const std::string& base :
         {std::string(name), std::string(folder) + "/" + std::string(name)}) {
        if (resources.Exists(base)) return resources.Resolve(base);
        if (hasExtension) continue;
        for (std::string_view extension : extensions) {
            const std::string candidate = base + std::string(extension);
            if (resources.Exists(candidate)) return resources.Resolve(candidate);
        }
    }
    return std::nullopt;
}

}  // namespace engine::sdl
