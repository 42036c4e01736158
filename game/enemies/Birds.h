#pragma once
// The two egg birds. Which one an egg counts for is decided when it is picked up, by the saved
// chapter: in chapter 1 the egg-eating `Bird`, in chapter 2 the caged `CageBird`. Nothing is
// saved; the counts start over with the scene.
//
//   Bird      collects five eggs; once all are in, each use of the bird feeds it one (the egg
//             shrinks away in 1 s, and a use meanwhile is ignored); one more use after the last
//             egg flashes its eyes red for 15 s and reveals the key card
//   CageBird  collects five eggs; once all are in, each use of its egg box puts one back (from the
//             last egg of the box to the first); the use after that walks the bird into its cage,
//             whose door is then shut by its own event

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"

namespace tollip {
class Animator;
class MeshRenderer;
}  // namespace tollip

namespace tollip::game {

class Bird : public Behaviour {
  public:
    static inline Ref<Bird> instance;
    static constexpr int kMaxEgges = 5;
    static constexpr float kFeedSeconds = 1.0f;
    static constexpr int kEyeSteps = 30;
    static constexpr float kEyeStepSeconds = 0.5f;

    int currentNumberEgges = 0;  // collected and not yet fed
    Ref<GameObject> card;        // revealed at the end
    Ref<GameObject> egges;       // the egg shown while one is fed
    bool isScaleEgge = false;    // an egg is being fed
    bool IsFullEgees = false;    // all eggs have been collected
    Ref<MeshRenderer> eyeBird;   // its material flashes
    EventList onComplete;        // raised when the card is revealed

    void Awake() override;

    // Feeds one egg, or reveals the card after the last; nothing before all are collected.
    void IsPickUp();
    // Counts an egg; the nest is full exactly when the count reaches the maximum. Eggs found
    // after that still count.
    void AddNumberEgges();
    // Reveals the card at once.
    void Complete();

    bool cardRevealed() const { return _isEnableCard; }

  private:
    Coroutine IEEyeGlow();

    bool _isEnableCard = false;
    Vec3 _eggScale{1.0f};
};

class CageBird : public Behaviour {
  public:
    static inline Ref<CageBird> instance;
    static constexpr int kMaxEgg = 5;
    static constexpr float kWalkSeconds = 5.0f;
    static constexpr float kLookAhead = 0.1f;

    std::vector<Ref<GameObject>> eggsInBox;  // hidden until put back
    Ref<Animator> bird;                      // the bird model: "Idle" and "Walking"
    std::vector<Vec3> path;                  // the walk into the cage, world points
    Ref<Animator> animDoorCage;
    ClipRef closeCage;     // the door's closing state; after it the door is squared shut
    EventList onComplete;  // raised when the bird starts into the cage

    void Awake() override;

    void AddEgg();
    // Puts one egg back, or sends the bird into the cage once the box is full again.
    void IsPickUp();
    void CloseDoorCage();

    int eggsHeld() const { return _curEgg; }
    bool full() const { return _isFull; }

  private:
    void IntoCage();
    Coroutine Close(float seconds);

    int _curEgg = 0;
    bool _isFull = false;
};

}  // namespace tollip::game
