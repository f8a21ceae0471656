#pragma once
// A localized picture: shows the sprite of `key` in the UI Image of its object, or in its world
// SpriteRenderer when it has no Image.
#include "LocalizedComponent.h"

namespace engine {

class Image;
class SpriteRenderer;

class LocalizedImage : public Behaviour<LocalizedImage, LocalizedComponent> {
public:
    LocalizedImage() = default;
    explicit LocalizedImage(std::string spriteKey) { key = std::move(spriteKey); }
    void Refresh() override;

protected:
    bool FindTarget() override;
    const char* TargetKind() const override { return "Image or SpriteRenderer"; }

private:
    Image* image_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
};

}  // namespace engine
