#include "screens/OfflineEarning.h"

namespace Quillmoor::Zarvok {

void OfflineEarning::ShowEarnedCoins(double) {}

}  // namespace Quillmoor::Zarvok
