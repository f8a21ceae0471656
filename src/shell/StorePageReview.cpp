/*
 * Answers both review steps before returning, so a caller needs no later callback; an empty answer
 * means success.
 */
#include "shell/StorePageReview.h"

#include "platform/Device.h"
#include "platform/Scene.h"
#include "platform/WebAddress.h"
#include "shell/RateUsManger.h"

namespace Quillmoor::Plus {

void StorePageReview::RequestReviewFlow(Answer answer) {
    if (answer) answer(std::nullopt);
}

void StorePageReview::LaunchReviewFlow(Answer answer) {
    const std::string link = RateUsManger::instance ? RateUsManger::instance->Link : "";
    engine::Device* device = scene().services().device;
    if (device != nullptr) device->OpenURL(link);
    // Success needs both a device and a web address; it does not show that the page really opened.
    if (answer)
        answer(device != nullptr && engine::IsWebAddress(link) ? std::nullopt
                                                               : std::optional<int>(kNoStorePage));
}

}  // namespace Quillmoor::Plus
