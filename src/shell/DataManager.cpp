/*
 * Forwards every spend the game reports, and direct calls to DataUpload, to the analytics service,
 * and turns send errors into a limited number of log lines.
 */
#include "shell/DataManager.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Analytics.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

void DataManager::Awake() {
    Zarvok::GameDataManager::Get().spent.Subscribe(
        *this, [this](std::string_view event) { DataUpload(event); });
}

void DataManager::DataUpload(std::string_view eventName) {
    if (!isReady || sdk == nullptr) return;  // not open yet: dropped, not queued
    std::string why;
    try {
        sdk->LogEvent(eventName, eventName, 1.0);
        if (failing_) scene().log().Info("Analytics events are sent again");
        failing_ = false;
        return;
    } catch (const std::exception& error) {  // whatever the service throws, the caller carries on
        why = error.what();
    } catch (...) {
        why = "unknown error";
    }
    const double now = scene().time().unscaledTime();
    ++unsent_;
    // The first failure after a success logs at once. With failures at 0, 10 and 70 seconds, the
    // one at 10 is only counted, and the line at 70 reports 2 events.
    if (failing_ && now - lastFailureLine_ < kSecondsBetweenFailureLines) return;
    scene().log().Error("AnalyticsError: " + why + " (" + std::to_string(unsent_) +
                        (unsent_ == 1 ? " event" : " events") + " not sent)");
    failing_ = true;
    lastFailureLine_ = now;
    unsent_ = 0;
}

}  // namespace Quillmoor::Plus
