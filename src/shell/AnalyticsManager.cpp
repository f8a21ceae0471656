/*
 * Brings analytics up in one chain: Awake asks for the dependency status, the answer comes back
 * through the main-thread queue, and only the available status leads on to initialisation.
 * DataManager is marked ready last, once collection, the user property and the user id are set.
 */
#include "shell/AnalyticsManager.h"

#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "shell/DataManager.h"

namespace Quillmoor::Plus {

using engine::AnalyticsDependency;

void AnalyticsManager::Awake() {
    if (sdk == nullptr) return;
    if (!enabled) {
        scene().log().Info("Analytics are switched off in the settings; no event is recorded");
        return;
    }
    sdk->CheckAndFixDependencies(engine::OnMainThread<AnalyticsDependency>(
        scene().mainThreadQueue(), [this](AnalyticsDependency status) { OnDependencies(status); }));
}

void AnalyticsManager::OnDependencies(AnalyticsDependency status) {
    dependencyStatus = status;
    if (status == AnalyticsDependency::Available) {
        InitializeAnalytics();
        return;
    }
    scene().log().Error("Could not resolve all analytics dependencies: " +
                        std::string(engine::NameOf(status)));
}

void AnalyticsManager::InitializeAnalytics() {
    // The clock is optional; when there is one, the service gets it before collection is switched
    // on.
    if (const engine::WallClock* clock = scene().services().clock) sdk->UseClock(*clock);
    sdk->SetAnalyticsCollectionEnabled(true);
    sdk->SetUserProperty("sign_up_method", "Google");
    sdk->SetUserId(GetDeviceID());
    analyticsInitialized = true;
    DataManager::Get().isReady = true;
}

std::string AnalyticsManager::GetDeviceID() const {
    engine::Device* device = scene().services().device;
    if (device == nullptr) return {};
    std::string id = device->UniqueIdentifier();
    // A second empty reading is returned as it is, so the result can be empty, as it is without a
    // device.
    if (id.empty()) id = device->UniqueIdentifier();
    return id;
}

}  // namespace Quillmoor::Plus
