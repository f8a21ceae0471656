#pragma once
// The scene's delayed calls and routines, each bound to the component that made it.
//
// Delayed calls run in due order (ties in scheduling order); a call scheduled while the calls are
// being run waits for the next frame even when already due, so a call that re-schedules itself
// cannot loop within a frame. Routines resume after the delayed calls, in start order; a routine
// that suspended during this frame is not resumed again before the next one. Both are safe
// against a call or routine that destroys its own object, starts new work or cancels other work.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "GameTime.h"
#include "Routine.h"

namespace engine {

class Component;
class Log;

class Scheduler {
public:
    Scheduler(const GameTime& time, Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Ticks now() const;
    Log& log() const { return log_; }

    void Invoke(Component& owner, std::string name, Ticks delay, std::function<void()> operation);
    void CancelInvoke(const Component& owner);
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    std::size_t pendingCallCount() const { return calls_.size(); }

    // Runs the routine at once up to its first co_await.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t routineCount() const { return routines_.size(); }

    // Drops every call and routine of a component that is about to be deleted.
    void DropOwner(const Component& owner);
    void Clear();

    // The frame's pass: due delayed calls, then due routines.
    void Advance();

private:
    struct Call {
        Component* owner;
        std::string name;
        std::function<void()> operation;
    };
    using CallKey = std::pair<Ticks, std::uint64_t>;  // due time, scheduling order
    struct RoutineEntry {
        Routine::Handle handle;
        Component* owner;
        std::uint64_t suspendedInFrame;
        bool running = false;
        bool stopRequested = false;
    };
    void RunDueCalls();
    void ResumeDueRoutines();
    bool IsDue(const RoutineEntry& entry) const;
    // Resumes the routine and removes it when it has finished or was stopped meanwhile.
    void Resume(std::uint64_t id);
    void Remove(std::map<std::uint64_t, RoutineEntry>::iterator it);
    bool OwnerGone(const Component& owner) const;

    const GameTime& time_;
    Log& log_;
    std::map<CallKey, Call> calls_;
    std::uint64_t nextCallOrder_ = 0;
    std::map<std::uint64_t, RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 0;
};

}  // namespace engine
