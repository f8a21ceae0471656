#pragma once
// Work handed to the main thread: outside services (adverts, consent, analytics, review) may answer
// on threads of their own, and the game's handlers touch scene objects, so every answer is posted
// here and runs at the start of the next frame, before input and updates (see Scene.h).
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> work);
    // Main thread: runs what was posted so far, in posting order; work posted meanwhile waits for
    // the next drain.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

// The callback to hand an outside service (Args named explicitly: OnMainThread<int>(queue, f)):
// whichever thread calls it, `answer` runs on the main thread with the same arguments at the next
// drain; once the queue is gone (the scene closed) a call does nothing.
template <class... Args>
std::function<void(Args...)> OnMainThread(
    std::weak_ptr<MainThreadQueue> queue,
    std::type_identity_t<std::function<void(Args...)>> answer) {
    return [queue = std::move(queue), answer = std::move(answer)](Args... args) {
        const std::shared_ptr<MainThreadQueue> alive = queue.lock();
        if (!alive) return;
        alive->Post([answer, arguments = std::make_tuple(std::move(args)...)]() mutable {
            std::apply(answer, std::move(arguments));
        });
    };
}

}  // namespace engine
