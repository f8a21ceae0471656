#pragma once
// Opening a web address in the player's browser from a button: when no browser takes it (none is
// installed, the address is refused), a tip says so instead of the press doing nothing visible.
#include <string>

namespace engine {
class Scene;
}

namespace Quillmoor::Plus {

// True when the address went to a browser.
bool OpenInBrowser(engine::Scene& scene, const std::string& url);

inline constexpr const char* kNoBrowserTipKey = "TipNoBrowser";
inline constexpr float kNoBrowserTipSeconds = 2.0f;

}  // namespace Quillmoor::Plus
