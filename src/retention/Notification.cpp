/*
 * Keeps the scheduled reminders in step with the player's absence. With the switch on, leaving
 * replaces the old set by a new one whose delays count from that moment, and returning cancels it,
 * so a reminder is due only after an absence longer than its delay. The titles and texts come from
 * Config, which builds them on first use and then reuses them.
 */
#include "retention/Notification.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"
#include "platform/services/LocalNotifications.h"
#include "platform/text/Localization.h"

namespace Quillmoor::Plus {

void Notification::Start() { CleanNotification(); }

void Notification::OnApplicationPause(bool paused) {
    if (!NoticeOn()) return;
    if (paused)
        SendNotification();
    else
        CleanNotification();
}

void Notification::OnApplicationQuit() {
    if (NoticeOn()) SendNotification();
}

void Notification::Send(double delay, const std::string& title, const std::string& message) {
    if (service == nullptr) return;
    // Registered ahead of each Schedule, which refers to the channel by its id.
    service->RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, 4});
    service->Schedule(CHANNEL_ID, title, message, scene().services().clock->Now() + delay);
}

void Notification::SendNotification() {
    CleanNotification();  // a second leave without a return in between replaces the first set
    const NotificationConfig& config = Config();
    for (const NotificationConfig::Entry& reminder : config.reminders)
        Send(reminder.delaySeconds, config.NoticeTitle, reminder.text);
}

void Notification::CleanNotification() {
    if (service != nullptr) service->CancelAll();
}

bool Notification::NoticeOn() const {
    const engine::Preferences* prefs = scene().services().prefs;
    // A switch never stored reads as 1, so reminders are on until the player turns them off.
    return prefs == nullptr || prefs->GetInt(kNoticeKey, 1) != 0;
}

const NotificationConfig& Notification::Config() {
    if (configLoaded_) return config_;
    configLoaded_ = true;
    const engine::Localization& texts = engine::Localization::Get();
    const auto text = [&texts](const std::string& key) { return texts.Get(key); };
    config_.NoticeTitle = text("NoticeTitle");
    // Copied once: later changes to `reminders` do not reach the schedule after this.
    for (const Reminder& reminder : reminders)
        config_.reminders.push_back({reminder.delaySeconds, text(reminder.textKey)});
    return config_;
}

}  // namespace Quillmoor::Plus
