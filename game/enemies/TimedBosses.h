#pragma once
// The bosses held back by a countdown. The room's mission starts one when the player enters it
// (its onTrigger calls OnPlayerTriggerMission, once): three seconds later the countdown shows,
// one step a second; at zero the boss breaks out, and two seconds after that it walks at the
// player on the ground plane at `move_speed`, killing within a metre.
//
// `WubboBoss` punches its cage on every third second and walks straight at the player.
// `BirdEggBoss` comes out from behind its barrier: a player within 10 m is pursued at once;
// otherwise it first walks its route and then pursues a player within 20 m, or sinks through the
// floor and is gone. Walking into its trap (`dead_trigger`) also sinks it.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace tollip::game {

// "mm:ss"; a count of an hour or more shows only its minutes within the hour.
std::string CountdownText(int seconds);

// The walk at the player shared by both bosses: one frame's step at `speed` toward the player's x
// and z at the boss's own height, the boss turned to face the player. True when the player is
// then within the kill distance on the ground plane (the caller kills).
bool PursueStep(Transform& boss, const Vec3& player, float speed, float seconds);

class WubboBoss : public Behaviour {
  public:
    static constexpr float kDelaySeconds = 3.0f;
    static constexpr float kBrokenOutSeconds = 2.0f;
    static constexpr int kPunchEvery = 3;

    int second = 0;
    float move_speed = 0.0f;
    Ref<Text> txt_second;
    ClipRef punch_anim, shoot_anim, move_anim;
    Ref<Animator> cage_anim;
    ClipRef cage_close, cage_break;
    Ref<ParticleSystem> slash_fx;
    Ref<GameObject> cage;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void OnPlayerTriggerMission();
    Coroutine IEActive();

    bool attacking() const { return _attacking; }
    bool active() const { return _active; }

  private:
    Ref<Animator> anim;
    bool _active = false;
    bool _attacking = false;
};

class BirdEggBoss : public Behaviour {
  public:
    static constexpr float kDelaySeconds = 3.0f;
    static constexpr float kBrokenOutSeconds = 2.0f;
    static constexpr float kNearPlayer = 10.0f;  // closer than this at the break-out: pursued at once
    static constexpr float kFarPlayer = 20.0f;   // farther than this after the route: the boss sinks
    static constexpr float kSinkTo = -20.0f;
    static constexpr float kGoneAfterSeconds = 3.0f;

    int second = 0;
    float move_speed = 0.0f;
    Ref<GameObject> canvas;
    Ref<Text> txt_second;
    ClipRef move_anim;
    Ref<Animator> anim;
    std::vector<Ref<Transform>> path;
    Ref<GameObject> dead_trigger;
    // The bars in front of the boss; they go when it breaks out. May be absent.
    Ref<GameObject> barrier;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void OnPlayerTriggerMission();
    Coroutine IEActive();
    // Sinks toward y -20 and is gone three seconds later. A route still being walked ends here.
    void Dead();

    bool attacking() const { return _attacking; }
    bool walkingRoute() const { return _route.IsActive(); }

  private:
    void AfterRoute();

    bool _active = false;
    bool _attacking = false;
    bool _dead = false;
    TweenHandle _route;
};

}  // namespace tollip::game
