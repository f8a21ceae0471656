#pragma once
// What stands in for a phone's in-app review on the desktop: the review "flow" is the app's store
// page (the rate window's link from the settings file) opened in the browser through the device.
// The request always succeeds; the launch fails (quietly, as a failed launch does) when the link
// is no web address, which the device refuses with its own log line.
#include "platform/Component.h"
#include "platform/Review.h"

namespace Quillmoor::Plus {

class StorePageReview final : public engine::Behaviour<StorePageReview>, public engine::Review {
public:
    void RequestReviewFlow(Answer answer) override;
    void LaunchReviewFlow(Answer answer) override;

    static constexpr int kNoStorePage = 1;
};

}  // namespace Quillmoor::Plus
