#pragma once
// Creatures that run at the player and kill on touch, and the deadly volume. So far only `Enemy`'s
// straight-line chase and its kill, and `Dead` for the player; the escape route and the bosses come
// with the enemies module.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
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

// A deadly volume: the player touching it ends the attempt by restarting the game from the splash
// scene, with whatever progress is saved. It reacts to a trigger or a solid collider alike, so it
// serves as a pit, a trap floor, or the catch under the whole level that a fall ends in.
class Dead : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    void Touched(const GameObject& other) const;
};

}  // namespace tollip::game
