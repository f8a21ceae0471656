#pragma once
// Opens analytics for the run: asks the service whether it can run here, and once it answers
// "available" switches collection on, names the user and opens DataManager for events. Any other
// answer leaves analytics closed for the whole run with one log line. The question is asked when
// the scene comes alive, so that a service answering at once is open before the start-up reports
// its loading milestones. The settings may switch analytics off altogether; then nothing is asked.
#include <string>

#include "platform/engine/SingleInstance.h"
#include "platform/services/Analytics.h"

namespace Quillmoor::Plus {

class AnalyticsManager : public engine::SingleInstance<AnalyticsManager> {
public:
    // Scene data.
    engine::Analytics* sdk = nullptr;
    bool enabled = true;  // the settings' switch
    void RequiredReferences(engine::References& refs) const override { refs.Require("sdk", sdk); }

    engine::AnalyticsDependency dependencyStatus = engine::AnalyticsDependency::UnavailableOther;
    bool analyticsInitialized = false;

    void Awake() override;

    // The device's identifier, read once more when the first reading fails.
    std::string GetDeviceID() const;

private:
    void OnDependencies(engine::AnalyticsDependency status);
    void InitializeAnalytics();
};

}  // namespace Quillmoor::Plus
