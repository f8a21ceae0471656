#pragma once
// What stands in for a phone's in-app review on the desktop: the review "flow" is the app's store
// page (the rate window's link from the settings file) opened in the browser through the device.
// The request always succeeds; the launch fails when the page did not open (the link is no web
// address, or no browser took it), and a tip tells the player.
#include "platform/engine/Component.h"
#include "platform/services/Review.h"

namespace Quillmoor::Plus {

class StorePageReview final : public engine::Behaviour<StorePageReview>, public engine::Review {
public:
    void RequestReviewFlow(Answer answer) override;
    void LaunchReviewFlow(Answer answer) override;

    static constexpr int kNoStorePage = 1;
};

}  // namespace Quillmoor::Plus
