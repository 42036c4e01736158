#pragma once
// The creature of the memory room, and the deadly volume.
//
// `Enemy` idles until a wrong answer sets it on the player: it then runs straight at the player's
// x and z, keeping its own height, and kills on touch (touching it kills whether it chases or not).
// When its puzzle is solved it walks away along its route and is gone. `Dead` ends an attempt for
// the player and the chase of a boss (Bosses.h).

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace tollip::game {

class Enemy : public Behaviour {
  public:
    static constexpr float kChaseSpeed = 20.0f;
    static constexpr float kEscapeSeconds = 5.0f;

    Ref<Animator> animator;  // plays "Walking" and "Idle"
    std::vector<Vec3> path;  // the way out, in world space
    Ref<Transform> player;   // the body it chases
    // Metres a second at most. A room lowers it so that a player on a phone sees the creature
    // coming before it arrives.
    float chaseSpeed = kChaseSpeed;

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Runs straight at the player, level with its own height.
    void ChasePlayer();
    // Walks the route in five seconds, facing a tenth of the way ahead, then is gone. The chase
    // flag is left as it was: the route's tween carries the creature meanwhile.
    void Escape();

    bool chasing() const { return _chase; }

  private:
    bool _chase = false;
};

// A deadly volume: the player touching it ends the attempt by restarting the game from the splash
// scene, with whatever progress is saved; a boss touching it stops chasing. It reacts to a trigger
// or a solid collider alike, so it serves as a pit, a trap floor, or the catch under the whole
// level that a fall ends in.
class Dead : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

  private:
    void Touched(const GameObject& other) const;
};

// Moves `mover` straight toward `target` by at most `step`, landing exactly on it when it is
// closer than that. The chasers' one way of closing in.
Vec3 StepToward(const Vec3& from, const Vec3& target, float step);

}  // namespace tollip::game
