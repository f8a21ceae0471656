// The managers that reach the player outside the game: the reminders scheduled while the game is
// away, and the analytics start-up that opens DataManager.
#include "app/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/services/OutsideServices.h"
#include "retention/Notification.h"
#include "shell/AnalyticsManager.h"
#include "shell/GameSettings.h"

namespace Quillmoor::Zarvok {

void BuildRemindersAndAnalytics(engine::Scene& scene, const Plus::GameSettings& settings,
                                const engine::OutsideServices& outside) {
    auto& reminders = engine::AddManager<Plus::Notification>(scene.CreateObject("Notification"));
    reminders.service = outside.notifications;
    reminders.reminders = settings.notifications.reminders;

    auto& analytics =
        engine::AddManager<Plus::AnalyticsManager>(scene.CreateObject("AnalyticsManager"));
    analytics.sdk = outside.analytics;
    analytics.enabled = settings.analytics.enabled;
}

}  // namespace Quillmoor::Zarvok
