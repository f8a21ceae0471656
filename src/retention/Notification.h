#pragma once
// Reminders that bring the player back: whenever the app leaves the foreground or quits, the
// reminders of the settings are scheduled with the device's local-notification service; whenever
// it starts or comes back, every scheduled one is cancelled. The player's "Notice" switch (1 on,
// 0 off) decides whether leaving and returning touch the schedule at all; the settings window
// calls CleanNotification when the player switches reminders off.
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "shell/GameSettings.h"

namespace engine {
class LocalNotifications;
}

namespace Quillmoor::Plus {

// The reminders' texts in the language active when they were first needed: looked up once, so a
// language change during the run does not reach them before the next start.
struct NotificationConfig {
    struct Entry {
        double delaySeconds = 0;
        std::string text;
    };
    std::string NoticeTitle;
    std::vector<Entry> reminders;  // in scheduling order
};

class Notification : public engine::SingleInstance<Notification> {
public:
    static constexpr const char* CHANNEL_ID = "my_channel";
    static constexpr const char* CHANNEL_NAME = "My Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "My Channel Description";
    static constexpr const char* kNoticeKey = "Notice";

    // Scene data.
    engine::LocalNotifications* service = nullptr;
    std::vector<Reminder> reminders = GameSettings::Notifications{}.reminders;
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("service", service);
    }

    void Start() override;  // cancels what an earlier run left, whatever the switch says
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // One reminder `delay` seconds from now, on the game's channel.
    void Send(double delay, const std::string& title, const std::string& message);
    // Cancels every scheduled reminder, then schedules the whole list.
    void SendNotification();
    void CleanNotification();

private:
    bool NoticeOn() const;
    const NotificationConfig& Config();
    bool configLoaded_ = false;
    NotificationConfig config_;
};

}  // namespace Quillmoor::Plus
