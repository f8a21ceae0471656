#pragma once
// The cross-promotion corner. On its first frame it reads the app list and builds one hidden
// button per app under the corner; the main tick then asks it to show or hide the corner.
// Locked (as the game ships) the corner stays hidden for the whole run. Unlocked, it shows one
// app's button at a time and, at the first main tick after `rotateSeconds` of real time, a
// different one, drawn from the scene's random source, so a seeded run shows the same apps.
// Optional (Find): the scene builds the corner only when the settings unlock it.
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "shell/AppParseManager.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Plus {

class AppButton;

class RandomAppsManager : public engine::SingleInstance<RandomAppsManager> {
public:
    // Scene data.
    AppButton* btnTemplate = nullptr;      // an inactive button
    engine::GameObject* holder = nullptr;  // the corner
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("btnTemplate", btnTemplate);
        refs.Require("holder", holder);
    }
    std::string textAsset;       // resource path of the app list; empty for none
    bool lockCorner = true;      // what SetLock decides for the run
    double rotateSeconds = 300;  // how long one app shows, unlocked

    std::vector<AppButton*> uiList;  // in list order
    std::vector<AppInfo> appsInfo;
    bool Locked = false;

    void Start() override;

    // Every main tick: nothing while locked or without apps, else the corner shows one app.
    void RandomShowCtrl();

private:
    void SetLock() { Locked = lockCorner; }
    std::vector<AppInfo> ReadList() const;
    void Show(int index);
    int NextIndex() const;

    int shown_ = -1;         // index in uiList of the app on show
    double shownSince_ = 0;  // unscaled time, so a boost does not hurry the corner
};

}  // namespace Quillmoor::Plus
