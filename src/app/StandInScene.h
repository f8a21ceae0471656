#pragma once
// The main scene on stand-ins for the advertising and consent SDKs, where this build has none:
// house videos made from the game's own pictures and music, and a consent form of the game's own.
//   Headless: every load fills after 1 s, a shown video runs 5 s of game time, the form answers
//   "agree" after 1 s by itself; script steps change all three (docs/scripts.md).
//   Desktop: load time, clip length and the units that fill come from the settings file, and the
//   form is an in-game window the player answers.
// Either way a shown video plays in the full-window house-video clip. The desktop's review and
// share stand-ins join the desktop's (DesktopStandIns.h; `clipboard` takes its texts). The other
// SDKs are those of `others` (null where it has none).
#include <functional>
#include <memory>

#include "platform/services/DesktopShare.h"
#include "platform/services/OutsideServices.h"

namespace engine {
class ClipPlayer;
class ConsentAsker;
class Scene;
}  // namespace engine

namespace Quillmoor::Zarvok {

enum class StandIns { Headless, Desktop };
struct EconomyTables;

// `tables`: the economy tables already read (each scene built takes them), else none.
std::function<void(engine::Scene&)> StandInSceneBuilder(
    StandIns kind, engine::DesktopShare::ClipboardWriter clipboard = {},
    engine::OutsideServices others = {}, std::shared_ptr<const EconomyTables> tables = {});

// The two windows the stand-ins show (StandInWindowsScene.cpp).
engine::ClipPlayer& BuildHouseVideo(engine::Scene& scene);
engine::ConsentAsker& BuildConsentWindow(engine::Scene& scene);

}  // namespace Quillmoor::Zarvok
