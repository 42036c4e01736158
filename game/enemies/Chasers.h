#pragma once
// Creatures that run at the player and kill on touch. So far only `Enemy`'s straight-line chase
// and its kill; the escape route, the bosses and the deadly volume come with the enemies module.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace tollip::game {

class Enemy : public Behaviour {
  public:
    Ref<Animator> animator;  // plays "Walking" and "Idle"
    Ref<Transform> player;   // the body it chases

    static constexpr float kChaseSpeed = 20.0f;

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Runs straight at the player, level with its own height.
    void ChasePlayer();

    bool chasing() const { return _chase; }

  private:
    bool _chase = false;
};

}  // namespace tollip::game
