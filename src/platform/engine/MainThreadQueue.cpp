/*
 * Collects work under a lock but runs it after releasing the lock, so an item may itself call
 * Post.
 */
#include "MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(posted_);
    }
    for (auto& item : work)
        if (item) item();
}

}  // namespace engine
