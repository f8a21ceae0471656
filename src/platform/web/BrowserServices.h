#pragma once
// The outside services the browser's way, chosen by the web entry. A link opens in a new tab. A
// share goes to the browser's share sheet (Web Share) where it has one; elsewhere a picture is
// downloaded and a text put on the clipboard. Reminders wait in the page as timers and show as
// the browser's notifications, if the player gave leave when switching them on; a reminder due
// after the page is closed is not shown (a page has no timer of the system to hand it to).
#include <string>

#include "platform/services/LocalNotifications.h"
#include "platform/services/Share.h"

namespace engine {
class Resources;
}

namespace engine::web {

// The address in a new tab of the browser, which has no hold on the game's page; false with
// `error` set when the browser refused the tab (a pop-up blocker).
bool OpenInNewTab(const std::string& url, std::string& error);

class BrowserShare final : public Share {
public:
    // `resources`: where the shared pictures are read.
    explicit BrowserShare(const Resources& resources) : resources_(resources) {}
    Shared ShareImage(const std::string& picturePath) override;
    Shared ShareText(const std::string& text) override;

private:
    const Resources& resources_;
};

class BrowserNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}  // the browser has no channels
    void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                  double fireTime) override;
    void CancelAll() override;
    void AskPermission() override;
};

}  // namespace engine::web
