#include "shell/DataManager.h"

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Analytics.h"

namespace Quillmoor::Plus {

void DataManager::DataUpload(std::string_view eventName) {
    if (!isReady || sdk == nullptr) return;  // not open yet: dropped, not queued
    try {
        sdk->LogEvent(eventName, eventName, 1.0);
    } catch (...) {  // whatever the service throws, the caller carries on
        scene().log().Error("AnalyticsError");
    }
}

}  // namespace Quillmoor::Plus
