#include "LocalizedImage.h"

#include "Localization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace engine {

bool LocalizedImage::FindTarget() {
    image_ = gameObject().GetComponent<Image>();
    sprite_ = image_ == nullptr ? gameObject().GetComponent<SpriteRenderer>() : nullptr;
    return image_ != nullptr || sprite_ != nullptr;
}

void LocalizedImage::Refresh() {
    const Localization* service = Localization::Find();
    if (service == nullptr) return;
    // A language without its own picture for the key keeps the picture the scene gave.
    const std::string picture = service->GetSprite(key);
    if (picture.empty()) return;
    if (image_ != nullptr)
        image_->sprite = picture;
    else if (sprite_ != nullptr)
        sprite_->sprite = picture;
}

}  // namespace engine
