#pragma once
// The scripted creatures of three rooms, driven by the level's triggers, buttons and animation
// events through their public operations:
//
//   JuanCat    runs the cat along one of its routes, a little faster at every appearance, or
//              along its chase route, announced by the warning notice; touching the player kills
//   JuanMove   lets the cat wander from point to point for ever, and can turn it red
//   Octopus    surfaces again and again around the water room; its attack breaks an object
//   Scientist  walks out to watch television; angered, he switches it off, runs to hide and
//              shuts his door behind him
//   Tollip     has no behaviour of its own
//
// Routes are authored as TweenPath components whose own tweens are killed on the first frame: they
// only hold waypoints (world positions, or positions in the path object's parent with isLocal, which
// is what a room prefab placed anywhere in the level uses). Nothing here is saved: routes, speeds
// and looks start over with the scene.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenPath.h"

namespace tollip {
class MeshRenderer;
class ParticleSystem;
}  // namespace tollip

namespace tollip::game {

class BreakObject;
class Door;
class TV;

// The waypoints of a route in world positions.
std::vector<Vec3> RouteOf(const TweenPath& path);

class JuanCat : public Behaviour {
  public:
    static constexpr float kStartSpeed = 5.0f;  // the first appearance adds one
    static constexpr float kLookAhead = 0.01f;
    static constexpr int kPathResolution = 10;

    std::string juan;  // the picture of the warning notice
    std::vector<Ref<TweenPath>> pathNormal;
    Ref<TweenPath> pathChase;
    EventList onStartChase;
    EventList onEndChase;  // a chase route run to its end

    void Start() override;
    // Each appearance takes the next ordinary route, wrapping, and runs one unit a second faster.
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Runs the chase route (with the warning notice) or the appearance's ordinary route from its
    // first waypoint; the cat hides at the route's end.
    void Chase(bool chase);

    int countPath() const { return _countPath; }
    float speed() const { return _speed; }

  private:
    int _countPath = -1;
    float _speed = kStartSpeed;
};

class JuanMove : public Behaviour {
  public:
    static constexpr float kWalkSpeed = 5.0f;

    std::vector<Ref<Transform>> objMove;  // the points, in order
    Ref<MeshRenderer> skin;
    std::vector<MaterialRef> red;  // the changed look
    Ref<ParticleSystem> particle;

    // Walks to the point it is at in the list, then on to the next, wrapping, never stopping.
    void Move();
    void JuanChange();
    void OnDisable() override;

    int count() const { return _count; }

  private:
    void WalkTo(const Transform& point);

    int _count = 0;
};

class Octopus : public Behaviour {
  public:
    static constexpr float kSurfaceSeconds = 1.0f;
    static constexpr float kMinPause = 2.5f;
    static constexpr float kMaxPause = 3.5f;
    static constexpr float kAttackRiseSeconds = 0.5f;

    Ref<BreakObject> obj;  // what the attack breaks
    Ref<Animator> animator;
    ClipRef idle;
    ClipRef swim;
    ClipRef attack;
    // Where it surfaces, in its parent's space (so a room can be placed anywhere); the first also
    // sets the rise height.
    std::vector<Vec3> locals;
    float yIncrease = 0.0f;

    void Start() override;
    // Starts one more surfacing loop.
    void PlaySwim();
    // Rises at once, plays the attack and breaks `obj`. The swimming waits for the attack to play
    // out before it moves the octopus on.
    void Atttack();

    bool attacking() const { return _attacking; }
    float riseHeight() const { return _iShow; }

  private:
    Coroutine Swim();
    float AttackSeconds() const;

    bool _attacking = false;
    Ref<Transform> _player;
    float _iShow = 0.0f;
};

class Scientist : public Behaviour {
  public:
    static constexpr float kWatchTVSeconds = 4.0f;
    static constexpr float kRunHideSeconds = 2.0f;

    Ref<TweenPath> pathRunHide;
    Ref<TweenPath> pathWatchTV;
    Ref<Animator> animator;  // plays "Walking" and "Idle"
    Ref<TV> tv;
    Ref<Door> doorRoom;

    void Start() override;
    // Opens his door and walks to the television in 4 s.
    void WatchTV();
    // Angered: switches the television off and runs to hide in 2 s; the door shuts when he is in.
    void RunHide();
    void Escape();

  private:
    void Walk(const Ref<TweenPath>& path, float seconds, bool shutDoorAtEnd);
};

class Tollip : public Behaviour {
  public:
    void Move() {}
};

}  // namespace tollip::game
