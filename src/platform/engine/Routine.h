#pragma once
// Multi-frame routines as C++20 coroutines, owned by a component:
//
//   Routine NoticeDot::IEBlink() {
//       for (int i = 0; i < 6; ++i) {
//           dot->SetActive(!dot->activeSelf());
//           co_await WaitForSeconds{0.5f};
//       }
//   }
//   StartCoroutine(IEBlink());
//
// A routine starts at once and runs to its first co_await. Waits are in scaled game time.
// The scheduler resumes routines after the frame's updates and tweens.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Scheduler;

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::int64_t wakeAtTicks = 0;         // resume at or after this scaled time
        std::function<bool()> waitCondition;  // or when this holds
        bool waitsForNextFrame = false;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;  // logs and ends the routine
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_{};
};

// co_await WaitForSeconds{0.5f}: resume after that many seconds of scaled time.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitUntil([&] { return ready; }): resume on the first frame the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitsForNextFrame = true; }
    void await_resume() const noexcept {}
};

// Identifies a started routine for StopCoroutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
