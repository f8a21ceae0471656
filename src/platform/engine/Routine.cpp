/*
 * Handles the ownership and the failure of routines, and turns a wait into fields of the promise
 * that tell the scheduler when to resume.
 */
#include "Routine.h"

#include <exception>
#include <string>

#include "Log.h"
#include "Scheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled to read its message; the catch-all keeps other
        // types from escaping this noexcept function.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (scheduler) scheduler->log().Error("Routine ended by an exception: " + what);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& promise = h.promise();
    const Ticks now = promise.scheduler ? promise.scheduler->now() : 0;
    // A negative wait counts as zero, which makes the routine due at the current time.
    promise.wakeAtTicks = now + SecondsToTicks(seconds > 0 ? seconds : 0);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().waitCondition = std::move(condition);
}

}  // namespace engine
