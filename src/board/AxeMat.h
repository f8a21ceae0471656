#pragma once
// One slot of the board. What stands on a mat is its child object: nothing, one axe or one closed
// box; the first child decides. The mat's own sprite renderer draws its background, which turns to
// the highlight while a dragged axe could merge with the axe standing here.
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillmoor::Zarvok {

class Axe;
class AxeBox;

class AxeMat final : public engine::Behaviour<AxeMat> {
public:
    int matID = 0;                               // 1-based place in the board order
    engine::SpriteRenderer* matImage = nullptr;  // the background
    std::string normalImage;                     // background sprites (resource paths)
    std::string matchImage;
    bool isMatch = false;  // the highlight is shown

    Axe* GetAxe() const;     // the axe standing here, if the first child is one
    AxeBox* GetBox() const;  // the closed box standing here, if the first child is one
    bool IsEmpty() const;    // no child at all

    void SetNormalBG();
    void SetMatchBG();

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillmoor::Zarvok
