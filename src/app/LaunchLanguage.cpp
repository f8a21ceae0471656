/*
 * Wraps a scene builder so that a named language is stored first.
 */
#include "app/LaunchLanguage.h"

#include <utility>

#include "shell/Language.h"
#include "shell/TransManager.h"

namespace Quillmoor::Zarvok {

std::function<void(engine::Scene&)> ChoosingLanguage(std::string language,
                                                     std::function<void(engine::Scene&)> build) {
    return [language = std::move(language), build = std::move(build)](engine::Scene& scene) {
        // An empty or unknown name stores nothing, so an earlier choice stands and the build still
        // runs.
        if (Plus::LanguageFromName(language)) Plus::TransManager::StoreLanguage(scene, language);
        build(scene);
    };
}

}  // namespace Quillmoor::Zarvok
