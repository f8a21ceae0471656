// zarvok in the browser: the desktop client on Emscripten's SDL2 port. The page's script
// (ZarvokPage.js) sets the environment before this runs: the assets preloaded under
// ZARVOK_ASSETS, the data folder under XDG_DATA_HOME on the browser's persistent storage.
#include <iostream>

#include "app/DataDirectory.h"
#include "app/MainScene.h"
#include "app/StandInScene.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/desktop/SdlClipboard.h"
#include "platform/engine/Preferences.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/store/DataFolderLock.h"

int main() {
    using namespace Quillmoor::Zarvok;
    engine::sdl::DesktopOptions options;
    const std::filesystem::path dataDir = DefaultDataDirectory();
    std::optional<engine::DataFolderLock> lock;
    if (auto exitCode = ClaimDataDirectory(dataDir, lock)) return *exitCode;
    options.storePath = SaveDatabasePath(dataDir);
    options.store = GameStoreOptions(dataDir);
    engine::JsonLinesAnalytics analytics(dataDir);
    options.onBack = [](engine::Scene& scene) { PressBack(scene); };
    engine::OutsideServices outside{.analytics = &analytics};
    return engine::sdl::RunDesktop(
        options, StandInSceneBuilder(StandIns::Desktop, engine::sdl::SetClipboardText, outside));
}
