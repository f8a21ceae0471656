#include "state/StoreCommit.h"

#include "platform/engine/Preferences.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

void CommitStore(engine::Preferences& prefs) {
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->Commit();
    else
        prefs.Flush();
}

}  // namespace Quillmoor::Zarvok
