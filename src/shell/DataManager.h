#pragma once
// The single entry through which every part of the game reports an analytics event. Events asked
// for before the analytics service is ready are dropped, not queued.
#include <string_view>

#include "platform/SingleInstance.h"

namespace engine {
class Analytics;
}

namespace Quillmoor::Plus {

class DataManager : public engine::SingleInstance<DataManager> {
public:
    bool isReady = false;              // opened by the analytics start-up once the service runs
    engine::Analytics* sdk = nullptr;  // the service events go to
    void RequiredReferences(engine::References& refs) const override { refs.Require("sdk", sdk); }

    // Sends `eventName` with one parameter of the same name and the value 1.0; a send error is
    // logged in one word and never passed on.
    void DataUpload(std::string_view eventName);
};

}  // namespace Quillmoor::Plus
