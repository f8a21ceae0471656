/*
 * Keeps delayed calls and coroutine routines in ordered maps and runs those that are due against
 * scaled game time. Advance drains due calls first and then resumes due routines, so a routine
 * sees what this frame's calls changed. Each entry is tied to an owning component: entries of a
 * destroyed owner are not run, and DropOwner removes them. Calls and routines may change both maps
 * while a pass is under way, which shapes every loop here.
 */
#include "Scheduler.h"

#include <vector>

#include "Component.h"
#include "GameObject.h"
#include "Log.h"

namespace engine {

Scheduler::Scheduler(const GameTime& time, Log& log) : time_(time), log_(log) {}

Scheduler::~Scheduler() { Clear(); }

Ticks Scheduler::now() const { return time_.scaledTicks(); }

bool Scheduler::OwnerGone(const Component& owner) const { return owner.gameObject().destroyed(); }

void Scheduler::Invoke(Component& owner, std::string name, Ticks delay,
                       std::function<void()> operation) {
    if (!operation) {
        log_.Error("Invoke of \"" + name + "\" without an operation is ignored");
        return;
    }
    // A negative delay counts as zero. The order number breaks ties: keys {500, 3} and {500, 4}
    // run in that order.
    const Ticks due = now() + (delay > 0 ? delay : 0);
    calls_.emplace(CallKey{due, nextCallOrder_++},
                   Call{&owner, std::move(name), std::move(operation)});
}

void Scheduler::CancelInvoke(const Component& owner) {
    std::erase_if(calls_, [&](const auto& entry) { return entry.second.owner == &owner; });
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
    std::erase_if(calls_, [&](const auto& entry) {
        return entry.second.owner == &owner && entry.second.name == name;
    });
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    for (const auto& [key, call] : calls_)
        if (call.owner == &owner && call.name == name) return true;
    return false;
}

void Scheduler::RunDueCalls() {
    // Calls scheduled from here on carry an order at or above `limit`; since they are due no
    // earlier than now, they sort after every call that is due in this pass.
    const std::uint64_t limit = nextCallOrder_;
    // Starts again from the first entry each time, because an operation may add or cancel calls
    // and invalidate a held iterator.
    while (!calls_.empty()) {
        auto it = calls_.begin();
        if (it->first.first > now() || it->first.second >= limit) break;
        // Moved out and erased before it runs, so an operation that cancels its owner's calls
        // cannot destroy the function being executed.
        Call call = std::move(it->second);
        calls_.erase(it);
        if (!OwnerGone(*call.owner)) call.operation();
    }
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    const std::uint64_t id = ++nextRoutineId_;
    routines_.emplace(id, RoutineEntry{handle, &owner, time_.frameCount()});
    // The entry is already in the map, so the routine can be found and stopped even during this
    // first run.
    Resume(id);
    return RoutineHandle{id};
}

void Scheduler::Resume(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    Routine::Handle handle = it->second.handle;
    auto& promise = handle.promise();
    // Old waits are cleared so that the next suspension sets only its own; a leftover condition
    // would win in IsDue.
    promise.waitCondition = nullptr;
    promise.waitsForNextFrame = false;
    promise.wakeAtTicks = 0;
    // While this is set, Remove only records the request, since a coroutine may be destroyed only
    // when suspended.
    it->second.running = true;
    handle.resume();
    // The map is node based: `it` stays valid, and the running entry was not erased meanwhile.
    it->second.running = false;
    it->second.suspendedInFrame = time_.frameCount();
    if (handle.done() || it->second.stopRequested) Remove(it);
}

void Scheduler::Remove(std::map<std::uint64_t, RoutineEntry>::iterator it) {
    if (it->second.running) {
        it->second.stopRequested = true;  // ends when it next suspends
        return;
    }
    Routine::Handle handle = it->second.handle;
    // Erased before the frame is destroyed, so destructors of the routine's locals that call back
    // here no longer find it.
    routines_.erase(it);
    handle.destroy();
}

void Scheduler::StopRoutine(RoutineHandle handle) {
    auto it = routines_.find(handle.id);
    if (it != routines_.end()) Remove(it);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (auto it = routines_.begin(); it != routines_.end();) {
        // Taken first because Remove may erase the current entry; a map erase leaves other
        // iterators valid.
        auto next = std::next(it);
        if (it->second.owner == &owner) Remove(it);
        it = next;
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto it = routines_.find(handle.id);
    return it != routines_.end() && !it->second.stopRequested;
}

bool Scheduler::IsDue(const RoutineEntry& entry) const {
    // A routine suspended in frame 12 is first considered in frame 13.
    if (entry.suspendedInFrame >= time_.frameCount() || entry.stopRequested) return false;
    if (OwnerGone(*entry.owner)) return false;
    const auto& promise = entry.handle.promise();
    if (promise.waitCondition) return promise.waitCondition();
    if (promise.waitsForNextFrame) return true;
    return promise.wakeAtTicks <= now();
}

void Scheduler::ResumeDueRoutines() {
    // A snapshot of the ids, since a resumed routine may start or stop others: new ones are not
    // visited, and removed ones fail the look-up.
    std::vector<std::uint64_t> ids;
    ids.reserve(routines_.size());
    for (const auto& [id, entry] : routines_) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = routines_.find(id);
        if (it != routines_.end() && IsDue(it->second)) Resume(id);
    }
}

void Scheduler::Advance() {
    RunDueCalls();
    ResumeDueRoutines();
}

void Scheduler::DropOwner(const Component& owner) {
    CancelInvoke(owner);
    StopRoutines(owner);
}

void Scheduler::Clear() {
    calls_.clear();
    for (auto& [id, entry] : routines_) entry.handle.destroy();
    routines_.clear();
}

}  // namespace engine
