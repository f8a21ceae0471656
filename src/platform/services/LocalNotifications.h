#pragma once
// The device's local-notification service: reminders scheduled on a channel at a wall-clock time.
#include <string>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // the service's high level
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Registering a channel that exists already is harmless.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // `fireTime` in wall-clock seconds (WallClock's time base); other properties are the
    // service's defaults.
    virtual void Schedule(const std::string& channelId, const std::string& title,
                          const std::string& text, double fireTime) = 0;
    virtual void CancelAll() = 0;
    // The player switched reminders on (the settings' Notice switch): a service that may show
    // them only with the player's leave asks for it now, and at no other time.
    virtual void AskPermission() {}
};

}  // namespace engine
