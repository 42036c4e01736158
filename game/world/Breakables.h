#pragma once
// Breakables: things that shatter into physics pieces, and the key cards.
//
//   BreakObject  the base: its child objects are its pieces, each with a rigid body and a
//                collider, lying still (no gravity, a trigger, on a layer the crosshair does not
//                see) until it breaks. Breaking plays its cue and throws every piece: gravity on,
//                the collider solid, on the ground layer, an explosion of a random force from
//                [minRange, maxRange) at the piece itself.
//   BoxBroken    a box the hammer smashes; it goes 2 s after, and may show what it hid
//   Plenty       a barrier the hammer smashes; its blocking collider goes at once
//   Glasses      a glass pane the drone flies into: the pane goes, its shatter shows and flies
//                (forces 200 to 349), and the shards go 4 s later
//   Plank        two boards over an opening: the first hammer hit drops one, the second drops
//                the other and lets the player through
//
// Breaking happens once. Nothing here is saved.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/meta/EventList.h"

namespace tollip {
class Collider;
}

namespace tollip::game {

class BreakObject : public Behaviour {
  public:
    int minRange = 0;        // the random force per piece, from this (inclusive)...
    int maxRange = 0;        // ...to this (exclusive)
    int explosionForce = 0;  // the explosion's radius
    AudioClipRef clip;       // the breaking cue; broken_glasses when empty

    void Start() override { OnFirstFrame(); }

    virtual void Broken();

  protected:
    virtual void OnFirstFrame();
    // Throws one piece, as breaking does.
    void Explode(GameObject& piece) const;
    void PlayClip() const;
};

class BoxBroken : public BreakObject {
  public:
    static constexpr float kGoneSeconds = 2.0f;

    Ref<Collider> collider3d;               // enabled only once broken; may be empty
    std::vector<Ref<GameObject>> deactive;  // hidden until the box breaks

    void Broken() override;

  protected:
    void OnFirstFrame() override;
};

class Plenty : public BreakObject {
  public:
    void Broken() override;

  protected:
    void OnFirstFrame() override;
};

class Glasses : public BreakObject {
  public:
    static constexpr int kMinForce = 200;
    static constexpr int kMaxForce = 350;
    static constexpr int kRadius = 500;
    static constexpr float kShardSeconds = 4.0f;

    Ref<Transform> glass;  // the shattered pane, its children the shards; hidden until broken; required
    EventList onBroken;

    void OnCollisionEnter(const Collision& collision) override;
    void Broken() override;

  protected:
    void OnFirstFrame() override;
};

class Plank : public Behaviour {
  public:
    static constexpr float kGoneSeconds = 2.0f;
    static inline Ref<Plank> Instance;  // the last created

    Ref<GameObject> plankObj;    // the board the first hit drops; required
    Ref<GameObject> plankObj2;   // the board the second hit drops; required
    bool IsCheckHammer = false;  // the boards react only when set

    void Awake() override;

    // One hammer hit.
    void PickUp();
    // Lets one board fall and takes it away after a while.
    void ObjectUseGravity(Transform* board);

    int hits() const { return countPickUp; }

  private:
    int countPickUp = 0;
};

// A key card: its number opens the floor button of the same colour number.
class Card : public Behaviour {
  public:
    int idCard = 0;
};

}  // namespace tollip::game
