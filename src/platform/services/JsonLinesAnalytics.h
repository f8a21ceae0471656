#pragma once
// Analytics that never leave the machine: each event is appended as one JSON line to
// events.jsonl in the player's data folder. When the file has grown to `maxBytes` it is moved to
// events.1.jsonl (replacing the one before) and a new one begins, so the folder holds at most
// about twice that. The file stays open between events (each line is flushed at once, so a kill
// loses none). The dependency check answers at once: available when the folder can be written,
// else the reason it cannot. A write that fails throws, as a service's send may. Each line
// carries the time of the game's clock.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Analytics.h"

namespace engine {

class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr const char* kRotatedFileName = "events.1.jsonl";
    static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;

    explicit JsonLinesAnalytics(std::filesystem::path folder,
                                std::uintmax_t maxBytes = kDefaultMaxBytes);

    void CheckAndFixDependencies(std::function<void(AnalyticsDependency)> answer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUserProperty(std::string_view, std::string_view) override {}  // kept nowhere
    void SetUserId(std::string_view) override {}
    void LogEvent(std::string_view name, std::string_view parameter, double value) override;
    void UseClock(const WallClock& clock) override { clock_ = &clock; }

    std::filesystem::path file() const { return folder_ / kFileName; }

private:
    void OpenWhenClosed();
    void RotateWhenFull();
    std::filesystem::path folder_;
    std::uintmax_t maxBytes_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;           // of the open file
    bool collecting_ = false;           // until the game switches collection on
    const WallClock* clock_ = nullptr;  // the game's; the device's until it is given
};

}  // namespace engine
