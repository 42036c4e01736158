#pragma once
// The physics share of the frame: one Bullet world per World, stepped in each fixed step.
// Internal to engine/physics.

#include "engine/core/WorldSystem.h"
#include "engine/physics/internal/BulletWorld.h"

namespace tollip {

class Component;

class PhysicsSystem final : public WorldSystem {
  public:
    // Starts the world's clock on the content's physics step.
    PhysicsSystem();
    void OnFixedStep() override;
    void OnObjectDestroyed(GameObject& object) override { bullet.ForgetObject(object); }

    BulletWorld bullet;
};

// The simulation of the world the component lives in; null only while that world is being torn down.
BulletWorld* BulletOf(const Component& component);
// The simulation of the current world, if there is one.
BulletWorld* CurrentBullet();

}  // namespace tollip
