#pragma once
// Tells the player when saving starts to fail during play (a full disk, the browser refusing to
// store the game): once for each spell of failures, in the tip over the game. A save that cannot
// be written from the start is told by the start-up's notices instead (StoreNoticeTips.h).
#include "platform/engine/Component.h"

namespace Quillmoor::Plus {

class SavingFailureTip : public engine::Behaviour<SavingFailureTip> {
public:
    void Start() override;
    void Update() override;

private:
    bool told_ = false;  // the player has heard of the failures going on
};

}  // namespace Quillmoor::Plus
