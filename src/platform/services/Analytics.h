#pragma once
// The analytics SDK: a dependency check, then collection, the user, and named events with one
// numeric parameter. The check may answer on any thread; callers wrap it with OnMainThread
// (MainThreadQueue.h). A send may throw; the caller swallows it.
#include <functional>
#include <string_view>

namespace engine {

class WallClock;

enum class AnalyticsDependency {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view NameOf(AnalyticsDependency status);

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void CheckAndFixDependencies(std::function<void(AnalyticsDependency)> answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, double value) = 0;
    // The clock the game plays on (a run with --start-time plays on its own), for services that
    // stamp events themselves; the clock outlives the calls that follow.
    virtual void UseClock(const WallClock& /*clock*/) {}
};

}  // namespace engine
