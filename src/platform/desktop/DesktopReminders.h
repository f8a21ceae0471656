#pragma once
// The desktop's local notifications. While the game runs, scheduled reminders wait on a thread
// of their own and, when one comes due (the window minimised, since a return cancels them all),
// it is shown through the freedesktop notification service on the session bus. At the end of
// the run HandOver gives what is still waiting to the user's service manager as transient timers,
// and the next run's first cancel stops them. The first thing the thread does is to look for the
// notification service; where neither it nor a service manager exists, one log line says that
// reminders are off.
//
// Only that thread talks to the notification service; the game's calls only change the list.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/ReminderTimers.h"
#include "platform/services/LocalNotifications.h"

namespace engine {
class Log;
class MainThreadQueue;
class Scene;
class WallClock;
}  // namespace engine

namespace engine::sdl {

class DesktopReminders final : public LocalNotifications {
public:
    // `timers`: the service manager to hand over to at the end, if there is one.
    explicit DesktopReminders(std::optional<ReminderTimers> timers);
    ~DesktopReminders() override;
    DesktopReminders(const DesktopReminders&) = delete;
    DesktopReminders& operator=(const DesktopReminders&) = delete;

    // The scene whose clock the fire times are read on and whose log hears about the services;
    // before its first frame.
    void Attach(Scene& scene);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                  double fireTime) override;
    void CancelAll() override;

    // After the game ended: the reminders not shown yet become timers of the service manager.
    // Lines about it go to `log`.
    void HandOver(Log& log);

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point due;
        double secondsLeftAtSchedule;
        std::string title, text;
    };
    void Run();
    void ReportServices(bool notificationService);

    std::optional<ReminderTimers> timers_;
    bool timersStopped_ = false;
    const WallClock* clock_ = nullptr;
    std::weak_ptr<MainThreadQueue> mainThread_;
    Log* log_ = nullptr;  // the scene's, reached only on the main thread

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Pending> pending_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::sdl
