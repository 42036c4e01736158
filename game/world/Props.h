#pragma once
// Props: the smaller things of the level that move or answer the player.
//
//   Block          a moving block the player can ride: standing on it carries them, stepping off
//                  lets go. Its parent's animator moves it, with one of two clips.
//   ScrollTexture  a surface whose texture runs on (a conveyor belt, a screen)
//   Egge           an egg a button launches over a gap
//   DecorHorror    a scare: a door bursts open, a creature leaps into it with a growl, and a
//                  second later the door shuts on it
//
// Nothing here is saved.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"
#include "engine/meta/EventList.h"
#include "game/core/TouchCommands.h"

namespace tollip {
class Animator;
class MeshRenderer;
}  // namespace tollip

namespace tollip::game {

class Door;

class Block : public Behaviour {
  public:
    bool opposite = false;  // plays clip1 when set, else clip2
    ClipRef clip1;
    ClipRef clip2;
    EventList onCollision;  // raised when the player lands on the block
    // Played by the parent's animator the first time the player lands, and never again: a ride that
    // waits for its rider. Contacts repeat as the block moves under them, and each replay would
    // snap the block back to where it started.
    ClipRef rideOnLanding;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

  private:
    Ref<Animator> _animator;
    Ref<Transform> _player;
    bool _ridden = false;
};

class ScrollTexture : public Behaviour {
  public:
    float speed = 0.5f;  // texture units per second

    void Start() override;
    void Update() override;

  private:
    Ref<MeshRenderer> rend;
    Vec2 offset{0.0f};
};

class Egge : public Behaviour, public ItouchButtonTop {
  public:
    // The throw that carries the egg over the launch bay's gap.
    static constexpr Vec3 kLaunch{18.5f, 0.0f, 14.537f};

    void TouchButtonTop() override;
};

class DecorHorror : public Behaviour {
  public:
    static constexpr float kLeapSeconds = 0.2f;
    static constexpr float kShutSeconds = 1.0f;

    Ref<Door> door;          // required
    Ref<Transform> boss;     // the creature; required
    Vec3 posOutLocal{0.0f};  // where the creature stands once out, in its parent's space

    void PlayHorror();

  private:
    Coroutine CloseLater();
};

}  // namespace tollip::game
