#pragma once
// Doors, cabinets and two-state objects: targets of the touch commands, so any button or story
// trigger opens them, and other mechanisms (scares, puzzles, the scientist) open and close them
// directly.
//
// A door's own object carries the collider that blocks the way while it is closed. Opening turns
// that collider off, plays the door sound, starts the motion and raises onComplete at once (not
// when the motion ends). A slid single door and a double door then hide their object; a hidden
// door ignores OpenDoor until it is shown again. Nothing about doors is saved.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"
#include "game/core/TouchCommands.h"

namespace tollip {
class Animator;
class Transform;
}  // namespace tollip

namespace tollip::game {

enum class TypeOpenDoor { Move = 0, Rotate = 1 };

class Door : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    TypeOpenDoor typeOpenDoor = TypeOpenDoor::Move;
    EventList onComplete;  // raised by every accepted OpenDoor, as the motion starts

    void TouchButtonTop() override { OpenDoor(); }
    void TouchButtonDown() override { OpenDoor(); }

    // Opening an open door repeats the sound and the motion.
    void OpenDoor();
    virtual void MoveDoor() {}
    virtual void RotateDoor() {}
    virtual void ResetDoor() {}
    // The collider blocks again and the sound plays; the leaf stays where it is.
    virtual void CloseDoor();
};

class SingleDoor : public Door {
  public:
    static constexpr float kSlideSeconds = 1.5f;
    static constexpr float kSwingDegreesPerSecond = 40.0f;

    Ref<Transform> door;  // the leaf
    Vec3 disOpen{0.0f};   // the leaf's local position slid open
    Vec3 angle{0.0f};     // the leaf's local Euler angles swung open

    // Slides the leaf open, then hides the door.
    void MoveDoor() override;
    // Swings the leaf open; the door stays.
    void RotateDoor() override;
};

class DoubleDoors : public Door {
  public:
    // From this saved mission on, opening a double door asks for an interstitial.
    static constexpr int kFirstAdMission = 14;
    static constexpr float kRightLeafX = 1.133851f;

    Ref<Transform> left, right;
    Ref<Animator> animator;
    ClipRef openDoor;  // its length is the time until the door hides
    ClipRef closeDoor;
    ClipRef rotateDoor;

    void MoveDoor() override;
    void RotateDoor() override;
    // Puts the leaves back where the animations start.
    void ResetDoor() override;
    // Shows the door again and plays the closing animation.
    void CloseDoor() override;

  private:
    Coroutine HideAfterOpening(float seconds);
};

// Furniture whose door the button on top opens.
class Cabinet : public Behaviour, public ItouchButtonTop {
  public:
    static inline Ref<Cabinet> instance;  // the last one created

    Ref<GameObject> singleDoorObj;  // carries the Door

    void Awake() override { instance = Ref<Cabinet>(this); }
    // Opens the door and takes away the cabinet's own box collider, so what lies inside is reached.
    void TouchButtonTop() override;
    void IsPickUp();

    bool isOpenDoor() const { return _isOpenDoor; }

  private:
    bool _isOpenDoor = false;
};

// A cabinet laid out as body, door (second child) and a lid collider (third child).
class Cabinet2 : public Behaviour {
  public:
    static inline Ref<Cabinet2> instance;

    void Awake() override;
    void OpenDoor();
    void IsPickUp();

    bool isOpenDoor() const { return _isOpenDoor; }

  private:
    Ref<GameObject> singleDoorObj;
    bool _isOpenDoor = false;
};

// Open or closed, flipped by every touch.
class ObjectOpened : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    Ref<Animator> animator;  // for kinds that animate
    EventList onOpen;
    EventList onClose;

    void TouchButtonTop() override { Toggle(); }
    void TouchButtonDown() override { Toggle(); }
    virtual void Open();
    virtual void Close();

    bool isOpen() const { return _state; }

  private:
    void Toggle();

    bool _state = false;
};

}  // namespace tollip::game
