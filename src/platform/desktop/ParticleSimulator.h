#pragma once
// Simple CPU particles for the scene's particle systems: while a system plays it emits at its
// rate up to its maximum count, each particle leaving the system's world position in a random
// direction of the board plane at the start speed, with the start size and colour, fading out
// over its lifetime. Particles live in world space, so a moving system leaves a trail. Each
// system draws from its own generator, seeded by the order in which systems first appear, so a
// run repeats exactly and the game's own random numbers are left alone.
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "platform/engine/Vec.h"

namespace engine {
class ParticleSystem;
}

namespace engine::sdl {

class ParticleSimulator {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float size = 0;
    };

    // Advances one system by `seconds` of game time: ages, moves and retires its particles, then
    // emits while it plays.
    void Step(const ParticleSystem& system, float seconds);
    const std::vector<Particle>& ParticlesOf(const ParticleSystem& system) const;
    // Forgets the systems that were not stepped since the last call (inactive or destroyed).
    void ForgetUnstepped();

private:
    struct State {
        std::vector<Particle> particles;
        float emissionDebt = 0;
        std::mt19937 random;
        bool stepped = true;
    };
    std::unordered_map<const ParticleSystem*, State> states_;
    std::uint32_t systemsSeen_ = 0;
};

}  // namespace engine::sdl
