#pragma once
// The boss of a boss-puzzle room and what stands around it.
//
// A `Boss` waits until its puzzle sets it on the player (a wrong answer, or the way opened by the
// last right one). It may open the chase with a jump to `posChase`; it then follows the player over
// the navigation mesh, kills on touch and smashes the glass panes it runs into. Lured onto the trap
// (a body tagged "TriggerBoss") it stops steering and falls; the `Dead` volume below ends its chase.
//
// `RoomBoss` keeps the room's boss from falling until the room starts (ShelfMicrophone, in
// puzzles/BossPuzzle.h, lowers it onto its place). `TrapDoor` is the trap's floor, which gives way
// under a boss; `GlassPane` is a pane that shatters.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/Breakables.h"

namespace tollip::game {

class Boss : public Behaviour {
  public:
    static constexpr float kChaseSpeed = 6.0f;
    static constexpr float kJumpPower = 10.0f;
    static constexpr float kJumpSeconds = 2.0f;

    ClipRef walk;  // the model's walk, played on `anim` as the pursuit begins
    Ref<NavMeshAgent> agent;
    Ref<Animator> anim;
    bool jump = false;    // the chase opens with a jump to posChase
    Vec3 posChase{0.0f};  // local position where the jump lands
    // The agent's speed while chasing, metres a second. A room lowers it below the player's run so
    // that a player who flees at once keeps their lead.
    float chaseSpeed = kChaseSpeed;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    // The trap may be a volume the boss walks into rather than a floor it steps on.
    void OnTriggerEnter(Collider& other) override;

    // Starts (or starts again) the chase: the loop cue, the jump when set, then the pursuit.
    void ChasePlayer();
    // Stops steering at the player; what moves the boss is left as it is.
    void Die();

    bool chasing() const { return _chase; }

  private:
    void Chase();
    void Touched(const GameObject& other);

    Ref<Transform> _player;
    Ref<Rigidbody> _rigid;
    bool _chase = false;
};

class RoomBoss : public Behaviour {
  public:
    Ref<Boss> boss;
    EventList onStartRoom;  // raised by the room's own code when the boss is let loose

    // Holds the boss in the air: gravity off.
    void Start() override;
};

// The trap's floor over a pit. It carries the player, but a body tagged "Boss" entering it (a
// trigger on this object, or a contact) takes its collider away and swings `leaf` down, so the
// boss drops into what lies below.
class TrapDoor : public Behaviour {
  public:
    static constexpr float kSwingSeconds = 0.4f;

    Ref<Collider> floor;  // what the player walks on
    Ref<Transform> leaf;  // the visible lid
    Vec3 openAngle{90.0f, 0.0f, 0.0f};

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    bool open() const { return _open; }

  private:
    void Touched(const GameObject& other);

    bool _open = false;
};

// A glass pane a boss smashes through: Broken() plays the glass cue and the pane is gone.
class GlassPane : public BreakObject {
  public:
    void Broken() override;
};

}  // namespace tollip::game
