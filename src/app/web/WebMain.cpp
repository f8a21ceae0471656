// zarvok in the browser: the desktop client on Emscripten's SDL2 port. The page's script
// (ZarvokPage.js) sets the environment before this runs: the assets preloaded under
// ZARVOK_ASSETS, the data folder under XDG_DATA_HOME on the browser's persistent storage. The
// page's animation frame runs the frames; links, shares, reminders and the save's files go the
// browser's way. A save the player uploaded waits in the data folder and is imported here, before
// the store opens.
#include <emscripten/emscripten.h>

#include <iostream>

#include "app/DataDirectory.h"
#include "app/MainScene.h"
#include "app/PendingImport.h"
#include "app/SaveImport.h"
#include "app/StandInScene.h"
#include "platform/desktop/DesktopClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WallClock.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/store/DataFolderLock.h"
#include "platform/web/BrowserFrames.h"
#include "platform/web/BrowserSaveCopy.h"
#include "platform/web/BrowserSaveFiles.h"
#include "platform/web/BrowserServices.h"

// The page writes its file system back to the browser's storage, one write at a time
// (ZarvokPage.js): a burst of commits while one is under way is one more write after it.
EM_JS(void, WriteSaveBack, (), { Module.zarvokWriteBack(); });

int main() {
    using namespace Quillmoor::Zarvok;
    engine::sdl::DesktopOptions options;
    const std::filesystem::path dataDir = DefaultDataDirectory();
    std::optional<engine::DataFolderLock> lock;
    if (auto exitCode = ClaimDataDirectory(dataDir, lock)) return *exitCode;
    engine::ConsoleLog log;
    options.storePath = SaveDatabasePath(dataDir);
    options.store = GameStoreOptions(dataDir);
    options.store.afterCommit = WriteSaveBack;
    options.store.copyFails = engine::web::SaveCopyFails;
    if (auto imported = ImportPendingSave(dataDir, engine::SystemWallClock().Now(), log)) {
        options.store.notices.push_back(*imported);
        WriteSaveBack();  // the file is gone, the save maybe replaced: so it stays after a reload
    }
    engine::JsonLinesAnalytics analytics(dataDir);
    options.onBack = [](engine::Scene& scene) { PressBack(scene); };
    options.runLoop = engine::web::RunInBrowser;
    options.openUrl = engine::web::OpenInNewTab;
    const engine::Resources assets(engine::Resources::FindDefaultRoot(), log);
    engine::web::BrowserShare share(assets);
    engine::web::BrowserNotifications reminders;
    engine::web::BrowserSaveFiles saveFiles(PendingImportPath(dataDir), kMaxSaveFileBytes);
    engine::OutsideServices outside{.analytics = &analytics,
                                    .notifications = &reminders,
                                    .share = &share,
                                    .saveFiles = &saveFiles};
    return engine::sdl::RunDesktop(options, StandInSceneBuilder(StandIns::Desktop, {}, outside));
}
