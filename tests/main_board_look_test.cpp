// How axes and bursts look on the board: the glow colour by level band, the number of boost
// particles by level, the drawing order by mat, and merge bursts always opaque.
#include "board/GameObjectManager.h"
#include "board/HomeController.h"
#include "main_board_support.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok::test {
namespace {

// One row of expectations for an axe of the given level; the colour band is an index into the
// axe's own lightcolor list.
struct LookCase {
    int level;
    int colourBand;  // -1: the last colour
    int boostParticles;
};

class BoardLookTest : public BoardTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(BoardLookTest, TheGlowAndTheBoostParticlesFollowTheLevel) {
    const LookCase look = GetParam();
    StartOn(Board({0, 0, look.level, 0}).Unlocked(look.level));
    const Axe& axe = *AxeOn(2);
    const auto& colours = axe.lightcolor;
    // Taking the last colour through back() keeps the top-band cases independent of the list's
    // length, while at() throws if the list is too short for a band.
    const engine::Color expected = look.colourBand < 0
                                       ? colours.back()
                                       : colours.at(static_cast<std::size_t>(look.colourBand));
    const auto* picture = axe.gameObject().GetComponent<engine::SpriteRenderer>();
    const auto* glow = axe.lightImg->GetComponent<engine::SpriteRenderer>();
    const auto* particles = axe.SpeedUpPS->GetComponent<engine::ParticleSystem>();

    EXPECT_TRUE(axe.lightImg->activeSelf());
    EXPECT_EQ(glow->color, expected);
    EXPECT_EQ(particles->startColor, expected);
    EXPECT_EQ(particles->maxParticles, look.boostParticles);
    // AxeOn counts from 0 and matID from 1, so index 2 is mat 3: the picture draws at 23, its glow
    // behind at 22, the particles in front at 24.
    EXPECT_EQ(picture->sortingOrder, 3 + 20);  // mat 3 in board order
    EXPECT_EQ(glow->sortingOrder, picture->sortingOrder - 1);
    EXPECT_EQ(particles->sortingOrder, picture->sortingOrder + 1);
}

// The particle counts fit 1 + level / 5 in whole numbers: 4 gives 1, 5 gives 2, 49 gives 10, 57
// gives 12. The pairs 4 and 5, and 49 and 50, sit on either side of a change of colour.
INSTANTIATE_TEST_SUITE_P(Bands, BoardLookTest,
                         ::testing::Values(LookCase{1, 0, 1}, LookCase{4, 0, 1}, LookCase{5, 1, 2},
                                           LookCase{10, 2, 3}, LookCase{49, 5, 10},
                                           LookCase{50, -1, 11}, LookCase{57, -1, 12}));

using BoardBurstTest = BoardTest;

TEST_F(BoardBurstTest, AMergeBurstPlaysOpaqueWhateverItsColour) {
    StartOn(Board({0, 0, 0, 0}));
    GameObjectManager::Get().ShowMergeBurst({0.5f, 0.5f, 0}, {0.2f, 0.4f, 0.6f, 0.4f});
    // The board starts without axes and nothing has merged, so the holder's first child is taken
    // to be this burst.
    const engine::GameObject& burst = *HomeController::Get().PSHolder->GetChild(0);
    const engine::Color opaque{0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(burst.GetComponent<engine::ParticleSystem>()->startColor, opaque);
    // The nested particle system must get the same colour, with alpha raised from 0.4 to 1.
    EXPECT_EQ(burst.GetChild(0)->GetComponent<engine::ParticleSystem>()->startColor, opaque);
    EXPECT_TRUE(burst.GetComponent<engine::ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
