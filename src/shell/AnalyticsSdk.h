#pragma once
// The analytics service as the game sends events to it: one named event with one numeric
// parameter. An implementation may throw on a failed send; the caller swallows it.
#include <string_view>

namespace Quillmoor::Plus {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void LogEvent(std::string_view name, std::string_view parameter, double value) = 0;
};

}  // namespace Quillmoor::Plus
