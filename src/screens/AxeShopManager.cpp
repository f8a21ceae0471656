#include "screens/AxeShopManager.h"

#include "platform/GameObject.h"

namespace Quillmoor::Zarvok {

AxeShopManager* AxeShopManager::instance = nullptr;

void AxeShopManager::Awake() { instance = this; }
void AxeShopManager::OnDestroy() { if (instance == this) instance = nullptr; }
void AxeShopManager::SetAxeShopCellsList() {}
void AxeShopManager::UIShow() {}
bool AxeShopManager::IsOpen() const { return UIObj != nullptr && UIObj->activeSelf(); }

}  // namespace Quillmoor::Zarvok
