#pragma once
// A notice picture that throbs, rests and throbs again for as long as it is shown.
#include "platform/engine/Component.h"

namespace Quillmoor::Zarvok {

class TipsImgAni : public engine::Behaviour<TipsImgAni> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Throb();
};

}  // namespace Quillmoor::Zarvok
