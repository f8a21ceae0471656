#include "screens/BounsManager.h"

namespace Quillmoor::Zarvok {

BounsManager* BounsManager::instance = nullptr;

void BounsManager::Awake() { instance = this; }
void BounsManager::OnDestroy() { if (instance == this) instance = nullptr; }
void BounsManager::BounsAutoShow() {}
void BounsManager::UIShow() {}

}  // namespace Quillmoor::Zarvok
