#include "screens/LevelUpBonus.h"

namespace Quillmoor::Zarvok {

LevelUpBonus* LevelUpBonus::instance = nullptr;

void LevelUpBonus::Awake() { instance = this; }
void LevelUpBonus::OnDestroy() { if (instance == this) instance = nullptr; }
void LevelUpBonus::ShowLevelUpBonus(int) {}

}  // namespace Quillmoor::Zarvok
