#include "state/StoreCommit.h"

#include "platform/engine/Preferences.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

// The launch language is stored before the scene is built, when there is no game data yet.
void CommitStore(engine::Preferences& prefs) {
    if (GameDataManager* data = GameDataManager::Find())
        data->Commit();
    else
        prefs.Flush();
}

}  // namespace Quillmoor::Zarvok
