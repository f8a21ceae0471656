#include "screens/PlayerLevel.h"

namespace Quillmoor::Zarvok {

PlayerLevel* PlayerLevel::instance = nullptr;

void PlayerLevel::Awake() { instance = this; }
void PlayerLevel::OnDestroy() { if (instance == this) instance = nullptr; }
void PlayerLevel::UpdateProgress(int) {}

}  // namespace Quillmoor::Zarvok
