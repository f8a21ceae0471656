/*
 * Keeps the waiting reminders in a list that a worker thread watches: it sleeps until the earliest
 * is due, then shows it through libnotify. Schedule, CancelAll and HandOver change the list under
 * the mutex and wake the thread, which then looks for the earliest anew. Attach comes before them,
 * since it supplies the clock and starts the thread. What the thread has to log goes through the
 * main thread's queue.
 */
#include "platform/desktop/DesktopReminders.h"

#include <libnotify/notify.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WallClock.h"

namespace engine::sdl {

namespace {

constexpr const char* kAppName = "Zarvok";

// Whether a notification service answers on the session bus.
bool NotificationServiceAnswers() {
    // The caller owns the four strings. They start as null, which g_free accepts, for the case
    // that the call fails and fills none in.
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *specVersion = nullptr;
    const bool answers = notify_get_server_info(&name, &vendor, &version, &specVersion);
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(specVersion);
    return answers;
}

// Shows one notification; the reason when the service refused it.
std::optional<std::string> Show(const std::string& title, const std::string& text) {
    NotifyNotification* notification =
        notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    std::optional<std::string> refused;
    if (!notify_notification_show(notification, &error))
        refused = error != nullptr ? error->message : "refused";
    if (error != nullptr) g_error_free(error);
    g_object_unref(notification);
    return refused;
}

}  // namespace

DesktopReminders::DesktopReminders(std::optional<ReminderTimers> timers)
    : timers_(std::move(timers)) {}

DesktopReminders::~DesktopReminders() {
    {
        // Set under the mutex, so that the thread cannot miss the change between testing the flag
        // and starting to wait.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Destroying a thread that is still joinable would end the program. Without an Attach there is
    // none to join.
    if (thread_.joinable()) thread_.join();
}

void DesktopReminders::Attach(Scene& scene) {
    clock_ = scene.services().clock;
    log_ = &scene.log();
    mainThread_ = scene.mainThreadQueue();
    // Started last, because the thread uses mainThread_ as soon as it reports on the services.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void DesktopReminders::RegisterChannel(const NotificationChannel&) {
    // The desktop service has no channels: every reminder is shown under the game's name.
}

void DesktopReminders::Schedule(const std::string&, const std::string& title,
                                const std::string& text, double fireTime) {
    // The fire time is on the scene's clock, but the wait is kept on the steady clock, which no
    // change of the system time moves. A fire time 5 s in the past gives -5, which max turns into
    // 0: due at once.
    const double seconds = clock_ != nullptr ? fireTime - clock_->Now() : 0;
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(std::max(0.0, seconds)));
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({due, seconds, title, text});
    }
    changed_.notify_all();
}

void DesktopReminders::CancelAll() {
    {
        std::lock_guard lock(mutex_);
        // A reminder the thread has already taken off the list is still shown.
        pending_.clear();
    }
    changed_.notify_all();
    // Timers exist only from an earlier run's end; the first cancel of this run stops them.
    if (timers_ && !timersStopped_) {
        timers_->StopAll();
        timersStopped_ = true;
    }
}

void DesktopReminders::HandOver(Log& log) {
    std::vector<Pending> left;
    {
        std::lock_guard lock(mutex_);
        // Taken in one swap, so that the thread cannot show a reminder that also becomes a timer,
        // and the timers are started without holding the lock.
        left.swap(pending_);
    }
    changed_.notify_all();
    if (left.empty() || !timers_) return;
    const auto now = Clock::now();
    int number = 0, started = 0;
    for (const Pending& reminder : left) {
        // The time left now, not the time left when it was scheduled: 90 s asked for and 30 s gone
        // by give 60.
        const double seconds = std::chrono::duration<double>(reminder.due - now).count();
        // The number grows with failed starts too, so it ends as the total that `started` is
        // compared with.
        if (timers_->Start(++number, seconds, reminder.title, reminder.text)) ++started;
    }
    if (started < number)
        log.Error("Reminders: the user's service manager took " + std::to_string(started) + " of " +
                  std::to_string(number) + " reminders");
}

void DesktopReminders::Run() {
    const bool service = notify_init(kAppName) && NotificationServiceAnswers();
    ReportServices(service);
    std::unique_lock lock(mutex_);
    // The lock is held throughout the loop except inside the waits and while a notification is
    // shown.
    while (!stopping_) {
        const auto next =
            std::min_element(pending_.begin(), pending_.end(),
                             [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (next == pending_.end()) {
            changed_.wait(lock);
            continue;
        }
        if (const Clock::time_point due = next->due; Clock::now() < due) {
            // The list may change while this waits (the time is a copy for that reason): it is
            // looked at afresh after every wake.
            changed_.wait_until(lock, due);
            continue;
        }
        // Moved out and erased before the lock is released: after that the game may change the
        // list, and the iterator would no longer hold.
        const Pending due = std::move(*next);
        pending_.erase(next);
        if (!service) continue;  // nothing to show it with; gone like a missed phone reminder
        // The call to the service may take a while; unlocked, it does not hold up the game's
        // Schedule and CancelAll.
        lock.unlock();
        const std::optional<std::string> refused = Show(due.title, due.text);
        lock.lock();
        if (!refused) continue;
        // Once the queue is gone there is nobody to log for, and the refusal is dropped.
        if (auto queue = mainThread_.lock()) {
            queue->Post([this, why = *refused] {
                if (log_) log_->Error("Reminders: the notification service refused one: " + why);
            });
        }
    }
    lock.unlock();
    if (notify_is_initted()) notify_uninit();
}

void DesktopReminders::ReportServices(bool notificationService) {
    std::string line;
    if (!notificationService && !timers_)
        line =
            "Reminders are off: there is no notification service on the session bus and no "
            "user service manager";
    else if (!notificationService)
        line =
            "Reminders while the game is minimised are off: there is no notification service "
            "on the session bus";
    else if (!timers_)
        line =
            "Reminders after the game quits are off: there is no user service manager "
            "(systemd --user)";
    // Empty when both the notification service and the timers exist: nothing is off, so nothing is
    // said.
    if (line.empty()) return;
    if (auto queue = mainThread_.lock())
        queue->Post([this, line] {
            if (log_) log_->Info(line);
        });
}

}  // namespace engine::sdl
