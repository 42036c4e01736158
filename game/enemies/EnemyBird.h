#pragma once
// The chasing bird and its two companions.
//
//   EnemyBird        ordered to chase, it warns with its picture, runs its authored route and then
//                    flies straight at the player at 20 units a second; touching the player kills.
//                    A door it touches stops it; so does the catcher. Killed (by the shuttle
//                    leaving), it disappears 4 s later, unless the player is within 5 units.
//   EnemyController  the bird's front, reached through `instance`: switched on, it starts the
//                    chase-start sound; it passes the chase on to its bird
//   EnemyCatch       a catcher that grabs the bird when a body tagged "Boss" enters its volume
//
// The bird's neck follows the player all the while. A stopped bird can be sent again: it runs its
// route from where it now is.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/EnemyControllerBase.h"

namespace tollip {
class Animator;
class TweenPath;
}  // namespace tollip

namespace tollip::game {

class EnemyBird : public Behaviour {
  public:
    static constexpr float kFlySpeed = 20.0f;
    static constexpr float kRouteSpeed = 22.0f;
    static constexpr float kRouteSeconds = 5.0f;
    static constexpr float kSafeDistance = 5.0f;  // nearer than this to the player it cannot die
    static constexpr float kDieSeconds = 4.0f;
    static constexpr long kVibrationMs = 200;

    std::string chicken;     // the picture of the warning notice
    bool moveSpeed = false;  // the route at a fixed speed, else in a fixed time
    Ref<TweenPath> path;     // the route's waypoints
    Ref<Transform> neck;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Chase();
    void BirdStop();
    void Die();
    void AppearChapterOne();
    void LookPlayer();

    bool chasing() const { return _chase; }

  private:
    Ref<Transform> _player;
    bool _chase = false;
    std::vector<Vec3> _pathArray;
    Ref<Animator> _anim;
};

class EnemyController : public EnemyControllerBase {
  public:
    static inline Ref<EnemyController> instance;

    Ref<EnemyBird> bird;
    Ref<Animator> animator;  // not driven here

    void Awake() override;
    void OnEnable() override;

    void Chase() override;
    void KillBird() override;
};

class EnemyCatch : public Behaviour {
  public:
    static inline const Vec3 kHeldAt{10.0f, -2.0f, 0.0f};

    Ref<Animator> animator;
    ClipRef push, withdraw;
    Ref<EnemyBird> enemyBird;

    void OnTriggerEnter(Collider& other) override;

    void PushDecor();
};

}  // namespace tollip::game
