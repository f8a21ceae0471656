#pragma once
// Tells the player, as tips, what the save store found at start-up: that progress cannot be saved
// for now, that a damaged or a missing save was replaced by a backup (and from when), or how the
// import of a save they handed in just before went.
namespace engine {
class Preferences;
}

namespace Quillmoor::Plus {

// Long enough to outlast the loading screen, which still covers the game when it is asked for.
inline constexpr float kStoreNoticeSeconds = 8.0f;

void ShowStoreNotices(const engine::Preferences& prefs);

}  // namespace Quillmoor::Plus
