#pragma once
// Each language's name as its own speakers write it ("Français", "العربية", "日本語"), for the
// language tiles: a player finds their language by reading it, not by a code or a flag.
#include <string_view>

#include "shell/Language.h"

namespace Quillmoor::Plus {

std::string_view OwnName(Language language);

}  // namespace Quillmoor::Plus
