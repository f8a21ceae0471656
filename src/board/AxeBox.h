#pragma once
// A closed box standing on a mat. Once something starts its opening it shakes briefly and turns
// into the axe it holds. Boxes bought in the shop wait closed until the shop closes; boxes
// restored at start-up and extra-box rewards open at once.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillmoor::Zarvok {

class AxeMat;

class AxeBox final : public engine::Behaviour<AxeBox> {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;  // the picture; its object shakes
    std::vector<std::string> box;                      // pictures by axe index band (5 used)
    AxeMat* usingMat = nullptr;
    int axeIndex = 0;     // level - 1 of the axe inside
    bool opened = false;  // cleared when parked for reuse

    void SetUpBox(int index, AxeMat* mat);
    void StartAutoOpen();  // (re)start the shake that ends in the axe

    // Index into `box` for an axe index: one picture per ten levels, the fifth beyond.
    static int PictureBand(int axeIndex);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void StopAnimations();
    void Open();
};

}  // namespace Quillmoor::Zarvok
