#include "screens/OfflineEarning.h"

namespace Quillmoor::Zarvok {

OfflineEarning* OfflineEarning::instance = nullptr;

void OfflineEarning::Awake() { instance = this; }
void OfflineEarning::OnDestroy() { if (instance == this) instance = nullptr; }
void OfflineEarning::ShowEarnedCoins(double) {}

}  // namespace Quillmoor::Zarvok
