#include "screens/GetVideoRewardAnime.h"

namespace Quillmoor::Zarvok {

GetVideoRewardAnime* GetVideoRewardAnime::instance = nullptr;

void GetVideoRewardAnime::Awake() { instance = this; }
void GetVideoRewardAnime::OnDestroy() { if (instance == this) instance = nullptr; }
void GetVideoRewardAnime::UIShow(int, int) {}

}  // namespace Quillmoor::Zarvok
