#pragma once
// The cross-promotion corner. It is locked for the whole run: the app list is read but the corner
// is never shown, so the main tick's RandomShowCtrl does nothing.
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "shell/AppParseManager.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Plus {

class RandomAppsManager : public engine::SingleInstance<RandomAppsManager> {
public:
    // Scene data.
    engine::GameObject* holder = nullptr;  // the corner
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("holder", holder);
    }
    std::string textAsset;  // resource path of the app list; empty for none

    std::vector<AppInfo> appsInfo;
    bool Locked = false;

    void Start() override;

    // Every main tick: shows or hides the corner (never while locked).
    void RandomShowCtrl();

private:
    void SetLock() { Locked = true; }
};

}  // namespace Quillmoor::Plus
