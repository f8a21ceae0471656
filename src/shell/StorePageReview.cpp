/*
 * Answers both review steps before returning, with an empty optional for success and a number for
 * failure. The store link is read from the rate window at each launch, and either callback may be
 * empty.
 */
#include "shell/StorePageReview.h"

#include "platform/engine/Scene.h"
#include "shell/BrowserLink.h"
#include "shell/RateUsManger.h"

namespace Quillmoor::Plus {

void StorePageReview::RequestReviewFlow(Answer answer) {
    if (answer) answer(std::nullopt);
}

void StorePageReview::LaunchReviewFlow(Answer answer) {
    const std::string link = RateUsManger::Get().Link;
    const bool opened = OpenInBrowser(scene(), link);
    if (answer) answer(opened ? std::nullopt : std::optional<int>(kNoStorePage));
}

}  // namespace Quillmoor::Plus
