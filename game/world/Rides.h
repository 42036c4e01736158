#pragma once
// The two rides that take the player out of their own hands: the train to the far platform and
// the fall down the lift shaft. Both hide the HUD, stop walking and lock the view while they move
// the player, and give everything back at the end. Neither can be undone.
//
//   Train           TrainMove(): the player walks to the boarding spot (4 s), jumps into the seat
//                   (0.5 s), turns to face along the track, and at 9 s the train runs its track at
//                   22 units a second, the player free to look round and turn about but not to walk;
//                   at the end of the track the HUD and walking come back. It runs once.
//   TriggerFalling  the player walking into it jumps over the shaft (1 s), hangs there looking up
//                   it (1.5 s), watches the cut-scene, then falls at 5 units a second into the
//                   lift, which starts its ride; the HUD comes back one ride clip later. Skip() ends the
//                   cut-scene at once. Every end of the cut-scene asks for one interstitial.
//
// While a ride moves the player's body the body keeps no speed of its own, so gravity cannot
// store up a fall that would throw it through the floor it is put on.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"
#include "engine/tween/TweenHandle.h"

namespace tollip {
class TweenPath;
}

namespace tollip::game {

class Elevator1;

class Train : public Behaviour {
  public:
    static constexpr float kBoardSeconds = 4.0f;
    static constexpr float kJumpPower = 1.0f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kTurnAfter = 2.0f;  // after the jump starts
    static constexpr float kTurnSeconds = 2.0f;
    static constexpr float kRunAfter = 5.0f;  // after the jump starts
    static constexpr float kSpeed = 22.0f;

    Vec3 localPosIdle{0.0f};  // the boarding spot, in the train
    Vec3 localPosSeen{0.0f};  // the seat, in the train
    Ref<TweenPath> path;      // the track
    EventList onJumped, onMove, onComplete;

    void Start() override;
    void OnDisable() override;

    // Starts the ride; once only.
    void TrainMove();

    bool running() const { return _running; }

  private:
    Coroutine IETrainMove();
    void Move();
    void Arrived();

    bool _running = false;
};

class TriggerFalling : public Behaviour {
  public:
    static constexpr float kJumpSeconds = 1.0f;
    static constexpr float kLookUpSeconds = 1.5f;
    static constexpr float kLookUpPitch = -60.0f;
    static constexpr float kFallSpeed = 5.0f;

    Vec3 pos{0.0f};          // over the shaft: the jump's end and the fall's start (world)
    Vec3 posElevator{0.0f};  // in the lift at the bottom (world)
    Ref<Elevator1> elevator1;
    Ref<GameObject> trailer;  // the cut-scene, shown while it plays
    ClipRef clipTrailer;      // its length is the cut-scene's

    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    void Falling();
    // Ends the cut-scene now; nothing when none is playing.
    void Skip();
    void PlayerFalling();

  private:
    Coroutine IEFalling();
    void Arrived();

    TweenHandle _doTrailer;
    bool _inTrailer = false;
};

}  // namespace tollip::game
