#pragma once
// A button picture that wobbles in and out, rests and wobbles again for as long as it is shown.
#include "platform/engine/Component.h"

namespace Quillmoor::Zarvok {

class ZoomAnime : public engine::Behaviour<ZoomAnime> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wobble();
};

}  // namespace Quillmoor::Zarvok
