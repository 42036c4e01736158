#include "engine/physics/internal/PhysicsSystem.h"

#include "engine/assets/Layers.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tollip {

PhysicsSystem::PhysicsSystem() {
    Time::SetFixedDeltaTime(Layers().fixedTimestep());
}

void PhysicsSystem::OnFixedStep() {
    bullet.Step(Time::fixedDeltaTime());
}

BulletWorld* BulletOf(const Component& component) {
    PhysicsSystem* system = component.gameObject().world().GetSystem<PhysicsSystem>();
    return system != nullptr ? &system->bullet : nullptr;
}

BulletWorld* CurrentBullet() {
    World* world = World::currentOrNull();
    PhysicsSystem* system = world != nullptr ? world->GetSystem<PhysicsSystem>() : nullptr;
    return system != nullptr ? &system->bullet : nullptr;
}

void RegisterPhysicsSystem() {
    // Physics runs before the 2D overlaps (which read positions the step has written) and before the
    // other modules' fixed-step work.
    RegisterWorldSystem(100, [] { return std::make_unique<PhysicsSystem>(); });
}

}  // namespace tollip
