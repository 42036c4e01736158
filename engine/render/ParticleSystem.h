#pragma once
// ParticleSystem: bursts and streams of small camera-facing squares. Play emits `burstCount` at
// once and then `emissionRate` per second for `duration` seconds (for ever when looping); Stop
// ends the emission and lets the living particles finish; Emit adds particles at once. Each
// particle leaves the object's position in a random direction within `spreadAngle` degrees of
// its forward, at `startSpeed`, and lives `startLifetime` seconds, fading out over its last
// quarter.
//
// The system draws its own random numbers, so particles never disturb the game's seed.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::White();
};

class ParticleSystem : public Behaviour {
  public:
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float emissionRate = 10.0f;  // per second
    int burstCount = 0;          // emitted at once by Play
    float spreadAngle = 25.0f;   // degrees off forward
    float gravityModifier = 0.0f;
    int maxParticles = 1000;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Emitting, or with particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    float NextUnit();  // in [0, 1)

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool playedOnAwake_ = false;
    float emittedFor_ = 0.0f;
    float emissionDebt_ = 0.0f;
    uint64_t randomState_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace tollip
