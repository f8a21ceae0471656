#pragma once
// The offline-earnings window, offered once at start-up after at least a minute away from a board
// that earns: a percentage of the board's base earning rate for every second of absence, taken
// as it is or doubled by a video or a few rubies. It opens and closes without the window motion.
// Not built yet: only the start-up's entry point exists, and it shows nothing.
#include "platform/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class OfflineEarning : public engine::SingleInstance<OfflineEarning> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* AdBtn = nullptr;  // doubles by video
    engine::Text* valueTxt = nullptr;     // a short-number label
    double offlineEarningRate = 5;        // percent of the base rate per second away
    int DoubleCost = 5;                   // rubies to double

    double value = 0;        // coins offered
    double Doublevalue = 0;  // coins granted by a doubling

    // Computes and shows the offer for `time` seconds away.
    void ShowEarnedCoins(double time);
};

}  // namespace Quillmoor::Zarvok
