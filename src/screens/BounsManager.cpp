#include "screens/BounsManager.h"

namespace Quillmoor::Zarvok {

void BounsManager::BounsAutoShow() {}
void BounsManager::UIShow() {}

}  // namespace Quillmoor::Zarvok
