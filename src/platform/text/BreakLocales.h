#pragma once
// The ICU locales a script's text is broken into lines and words with. The browser build cuts
// ICU's break data down to what these need for the game's texts, and checks the breaks it finds
// against the desktop's ICU with the same locales.
#include <string>

#include "platform/text/TextScript.h"

namespace engine {

std::string LineBreakLocale(Script script);
std::string WordBreakLocale(Script script);

}  // namespace engine
