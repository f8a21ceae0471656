#pragma once
// The speed-boost watcher. It lives on HomeController's SpeedUpObj, so showing that object starts
// it; on every fixed step it compares the boost state with the one it saw last and switches the
// speed button, the earning-rate label, the music and the axes' boost particles when the boost
// starts or ends. While the boost runs it refreshes the countdowns; once it is over it switches
// its own object off.
#include "platform/engine/Component.h"

namespace Quillmoor::Zarvok {

class SpeedCtrlManager : public engine::Behaviour<SpeedCtrlManager> {
public:
    bool hasSpeedX2 = false;  // the boost state seen at the previous step

    void FixedUpdate() override;

private:
    void WhileBoosting();
    void BoostOver();
};

}  // namespace Quillmoor::Zarvok
