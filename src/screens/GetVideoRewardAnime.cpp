#include "screens/GetVideoRewardAnime.h"

namespace Quillmoor::Zarvok {

void GetVideoRewardAnime::UIShow(int, int) {}

}  // namespace Quillmoor::Zarvok
