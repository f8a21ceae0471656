/*
 * Reads a list of apps, builds one hidden button for each and shows them one at a time. Start
 * settles the lock, fills the list and makes the first RandomShowCtrl call; later calls change the
 * app once the interval has passed. An empty or unreadable list leaves `uiList` empty, and the
 * corner is then never switched on from here.
 */
#include "shell/RandomAppsManager.h"

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "shell/AppButton.h"

namespace Quillmoor::Plus {

void RandomAppsManager::Start() {
    SetLock();
    if (btnTemplate == nullptr || holder == nullptr) return;  // named at start-up as unset
    appsInfo = ReadList();
    for (const AppInfo& app : appsInfo) {
        engine::GameObject& copy = scene().Instantiate(btnTemplate->gameObject(), holder);
        auto* button = copy.GetComponent<AppButton>();
        button->SetInfo(app);
        copy.SetActive(false);
        // Pushed in the order of `appsInfo`, so an index means the same app in both lists.
        uiList.push_back(button);
    }
    RandomShowCtrl();
}

std::vector<AppInfo> RandomAppsManager::ReadList() const {
    const engine::Resources* resources = scene().services().resources;
    if (textAsset.empty() || resources == nullptr) return {};
    engine::Log& log = scene().log();
    const std::string emptyCorner = "; the corner stays empty";
    if (!IsResourcePath(textAsset)) {
        log.Error("Promoted apps: \"" + textAsset + "\" is not a path inside the game's resources" +
                  emptyCorner);
        return {};
    }
    if (!resources->Exists(textAsset)) {
        log.Error("Promoted apps: " + textAsset + " is missing" + emptyCorner);
        return {};
    }
    const std::optional<std::string> text = resources->LoadText(textAsset);
    if (!text) return {};  // unreadable: the resources said why
    AppParseManager list;
    list.Parse(*text);
    if (const std::string report = list.RefusalReport(textAsset); !report.empty())
        log.Error(report);
    // A member of a local is not moved implicitly on return, so std::move spares copying the list.
    return std::move(list.appList);
}

void RandomAppsManager::RandomShowCtrl() {
    if (Locked || uiList.empty()) return;
    // The first show has no interval to wait for, as `shown_` is still -1.
    if (shown_ >= 0 && scene().time().unscaledTime() - shownSince_ < rotateSeconds) return;
    Show(NextIndex());
}

int RandomAppsManager::NextIndex() const {
    const int count = static_cast<int>(uiList.size());
    engine::Random* random = scene().services().random;
    if (shown_ < 0) return random != nullptr ? random->Range(0, count) : 0;
    if (count == 1) return 0;
    // Any app but the one on show, each as likely.
    const int drawn = random != nullptr ? random->Range(0, count - 1) : 0;
    // Draws at or above the current index shift up by one to step over it: with 4 apps and 1 on
    // show, draws 0, 1, 2 give 0, 2, 3. Without a random source the draw is 0, so the first two
    // apps alternate.
    return drawn >= shown_ ? drawn + 1 : drawn;
}

void RandomAppsManager::Show(int index) {
    for (std::size_t i = 0; i < uiList.size(); ++i)
        uiList[i]->gameObject().SetActive(static_cast<int>(i) == index);
    holder->SetActive(true);
    shown_ = index;
    // Restarts the interval that RandomShowCtrl measures.
    shownSince_ = scene().time().unscaledTime();
}

}  // namespace Quillmoor::Plus
