#include "screens/PlayerInfo.h"

namespace Quillmoor::Zarvok {

PlayerInfo* PlayerInfo::instance = nullptr;

void PlayerInfo::Awake() { instance = this; }
void PlayerInfo::OnDestroy() { if (instance == this) instance = nullptr; }
void PlayerInfo::UIShow() {}

}  // namespace Quillmoor::Zarvok
