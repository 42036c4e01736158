#pragma once
// EnemyControllerBase: the chasing bird's front as the world's lifts reach it. The two-cab lift
// orders the chase at the end of its ride, the shuttle kills the bird as it leaves; enemies/
// gives it the bird. `controller` is filled when the front wakes.

#include "engine/core/Component.h"

namespace tollip::game {

class EnemyControllerBase : public Behaviour {
  public:
    static inline Ref<EnemyControllerBase> controller;

    // Sends the bird on its chase.
    virtual void Chase() = 0;
    // Kills the bird unless it is near the player.
    virtual void KillBird() = 0;
};

}  // namespace tollip::game
