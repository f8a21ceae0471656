#pragma once
// The platform's in-app review: ask for a review flow, then launch it. Each step answers with an
// error code or none, possibly on another thread; callers wrap the answers with OnMainThread
// (MainThreadQueue.h).
#include <functional>
#include <optional>

namespace engine {

class Review {
public:
    using Answer = std::function<void(std::optional<int> errorCode)>;

    virtual ~Review() = default;
    virtual void RequestReviewFlow(Answer answer) = 0;
    // Launches the flow the last successful request obtained.
    virtual void LaunchReviewFlow(Answer answer) = 0;
};

}  // namespace engine
