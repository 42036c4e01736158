/*
 * Simulates particles on the CPU in world space and leaves the drawing to the render system, which
 * reads them while the component is enrolled. Play and Update both spawn through Emit, which takes
 * its directions from NextUnit and enforces maxParticles. Update ages and drops the living
 * particles before it emits, so what it emits is first moved by the next update.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace tollip {

float ParticleSystem::NextUnit() {
    // xorshift64*: small, fast, and private to this system.
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    const uint64_t value = randomState_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits are kept because a float holds any 24-bit integer exactly: the largest
    // result is 16777215 / 16777216, so rounding can't reach 1.
    return static_cast<float>(value >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Play() {
    emitting_ = true;
    // Restarts the emission clock but keeps the living particles, which still count towards
    // maxParticles and can cut the burst short.
    emittedFor_ = 0.0f;
    emissionDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Emit(int count) {
    const Transform& origin = transform();
    const Vec3 position = origin.position();
    const Quat rotation = origin.rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction uniformly spread over the cone's cap.
        const float cosMax = std::cos(mathf::Clamp(spreadAngle, 0.0f, 180.0f) * kDeg2Rad);
        // Equal steps in the cosine cover equal areas of the cap; equal steps in the angle would
        // crowd the axis. With spreadAngle 25, cosMax is about 0.906, so a draw of 0.5 gives
        // 0.953, about 18 degrees off forward.
        const float cosTheta = 1.0f - NextUnit() * (1.0f - cosMax);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = NextUnit() * 2.0f * kPi;
        const Vec3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        Particle particle;
        particle.position = position;
        particle.velocity = rotation * local * startSpeed;
        // The floor keeps Update from dividing by a zero lifetime.
        particle.lifetime = std::max(0.01f, startLifetime);
        particle.size = startSize;
        particle.color = startColor;
        particles_.push_back(particle);
    }
}

void ParticleSystem::OnEnable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Enrol(*this);
    }
    // Every system starts from the same constant, so the instance id is mixed in to set their
    // sequences apart. This has to precede Play, whose burst already draws numbers.
    randomState_ ^= GetInstanceId() * 0xBF58476D1CE4E5B9ull;
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Withdraw(*this);
    }
    emitting_ = false;
    // playedOnAwake_ stays set, so enabling the component again shows nothing until Play or Emit
    // is called.
    particles_.clear();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    const Vec3 gravity{0.0f, -9.81f * gravityModifier, 0.0f};
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        const float remaining = 1.0f - particle.age / particle.lifetime;
        // With a lifetime of 5, alpha stays full until age 3.75; at 4.5 the remaining 0.1 gives
        // 0.4 of startColor's alpha.
        particle.color.a = startColor.a * mathf::Clamp01(remaining * 4.0f);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) {
        return;
    }
    emittedFor_ += dt;
    // Carries the fraction of a particle between frames. At 10 per second and 0.016 s frames the
    // debt grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12. Particles
    // refused by the cap are not owed later.
    emissionDebt_ += emissionRate * dt;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!looping && emittedFor_ >= duration) {
        emitting_ = false;
    }
}

void RegisterParticleSystem() {
    TypeRegistry::Register<ParticleSystem, Behaviour>("ParticleSystem", [](auto& type) {
        type.Field("duration", &ParticleSystem::duration);
        type.Field("looping", &ParticleSystem::looping);
        type.Field("playOnAwake", &ParticleSystem::playOnAwake);
        type.Field("startLifetime", &ParticleSystem::startLifetime);
        type.Field("startSpeed", &ParticleSystem::startSpeed);
        type.Field("startSize", &ParticleSystem::startSize);
        type.Field("startColor", &ParticleSystem::startColor);
        type.Field("emissionRate", &ParticleSystem::emissionRate);
        type.Field("burstCount", &ParticleSystem::burstCount);
        type.Field("spreadAngle", &ParticleSystem::spreadAngle);
        type.Field("gravityModifier", &ParticleSystem::gravityModifier);
        type.Field("maxParticles", &ParticleSystem::maxParticles);
        type.Method("Play", &ParticleSystem::Play);
        type.Method("Stop", &ParticleSystem::Stop);
        type.Method("Clear", &ParticleSystem::Clear);
        type.Method("Emit", &ParticleSystem::Emit);
    });
}

}  // namespace tollip
