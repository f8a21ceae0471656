/*
 * Keeps a particle list, a generator and an emission remainder for each stepped system, keyed by
 * its address. Step moves the existing particles before adding new ones, so a new one is first
 * seen at the origin with age zero. ForgetUnstepped closes a round of steps: it drops the systems
 * not stepped since its last call and clears the marks for the next round.
 */
#include "platform/desktop/ParticleSimulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace engine::sdl {
namespace {

constexpr std::uint32_t kFirstSeed = 0x5eed;

}  // namespace

void ParticleSimulator::Step(const ParticleSystem& system, float seconds) {
    auto [it, added] = states_.try_emplace(&system);
    State& state = it->second;
    // The counter rises only for a newly added system, so one that was forgotten and returns gets
    // a new seed.
    if (added) state.random.seed(kFirstSeed + systemsSeen_++);
    state.stepped = true;

    auto& particles = state.particles;
    for (Particle& p : particles) {
        p.age += seconds;
        p.position = p.position + p.velocity * seconds;
    }
    const float lifetime = system.lifetime;
    std::erase_if(particles, [lifetime](const Particle& p) { return p.age >= lifetime; });

    if (!system.isPlaying() || system.emissionRate <= 0 || lifetime <= 0) {
        // Dropping the remainder keeps a paused system from carrying a fraction over to its
        // restart.
        state.emissionDebt = 0;
        return;
    }
    // Fractions carry over between steps: at 30 per second, a step of 0.05 s adds 1.5, so one
    // particle leaves and 0.5 waits.
    state.emissionDebt += system.emissionRate * seconds;
    const GameObject& owner = system.gameObject();
    const Vec3 origin = owner.position();
    const float scale = std::abs(owner.lossyScale().x);
    std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
    while (state.emissionDebt >= 1) {
        state.emissionDebt -= 1;
        // The debt is spent even when the system is full, so no burst follows once room appears.
        if (static_cast<int>(particles.size()) >= system.maxParticles) continue;
        const float a = angle(state.random);
        const Vec3 direction{std::cos(a), std::sin(a), 0};
        particles.push_back(
            {origin, direction * (system.startSpeed * scale), 0, system.startSize * scale});
    }
}

const std::vector<ParticleSimulator::Particle>& ParticleSimulator::ParticlesOf(
    const ParticleSystem& system) const {
    static const std::vector<Particle> kNone;
    auto it = states_.find(&system);
    return it == states_.end() ? kNone : it->second.particles;
}

void ParticleSimulator::ForgetUnstepped() {
    std::erase_if(states_, [](const auto& entry) { return !entry.second.stepped; });
    for (auto& [system, state] : states_) state.stepped = false;
}

}  // namespace engine::sdl
