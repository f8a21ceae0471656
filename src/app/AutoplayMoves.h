#pragma once
// The moves both autoplay strategies make the same way, through the buttons and drags a person
// would use.
#include <vector>

namespace engine {
class Button;
class HeadlessGame;
}  // namespace engine

namespace Quillmoor::Zarvok {

class Axe;

// The axes standing on mats, in mat order, leaving out those already merging.
std::vector<Axe*> AxesOnBoard();
// Claims what an open window offers, or else closes it; false when no button of it would take a
// tap.
bool CloseOrClaimWindow(engine::HeadlessGame& game);
// Drags an axe onto the other axe of the lowest level that has a pair (the top level has none).
bool MergeLowestPair(engine::HeadlessGame& game);
// Drags the lowest axe onto the sell marker, when the board is full and the marker is shown.
bool SellLowest(engine::HeadlessGame& game);
// Taps `button` as a finger would (refused when it is inactive or does not take taps), then lets
// a frame run.
bool Tap(engine::HeadlessGame& game, engine::Button* button);

}  // namespace Quillmoor::Zarvok
