#pragma once
// The single entry through which every part of the game reports an analytics event. Events asked
// for before the analytics service is ready are dropped, not queued.
#include <string_view>

#include "platform/engine/SingleInstance.h"

namespace engine {
class Analytics;
}

namespace Quillmoor::Plus {

class DataManager : public engine::SingleInstance<DataManager> {
public:
    bool isReady = false;              // opened by the analytics start-up once the service runs
    engine::Analytics* sdk = nullptr;  // the service events go to
    void RequiredReferences(engine::References& refs) const override { refs.Require("sdk", sdk); }
    void Awake() override;  // every spend of the game is an event

    // Sends `eventName` with one parameter of the same name and the value 1.0; a send error is
    // never passed on. It is logged with its reason, then at most once a minute while sending
    // keeps failing (a full disk would otherwise give a line for every payout).
    void DataUpload(std::string_view eventName);

    static constexpr double kSecondsBetweenFailureLines = 60;

private:
    bool failing_ = false;
    double lastFailureLine_ = 0;
    int unsent_ = 0;  // events lost since the last failure line
};

}  // namespace Quillmoor::Plus
