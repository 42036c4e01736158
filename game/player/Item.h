#pragma once
// The touch commands buttons and triggers send to the objects they are wired to, and the
// collectable item.
//
//   ItouchButtonTop / ItouchButtonDown  the two commands; each operation does nothing unless the
//                                      receiver gives it a body, so declaring an interface alone
//                                      makes an object that ignores the command
//   Item                               a collectable; the Down command (and being picked up) runs
//                                      its OnPickUp events
//   Euipment                           a hand tool whose use does nothing
//
// A sender finds the receiver with GetComponent<ItouchButtonDown>() and friends: the interfaces
// are cross-cast from the component like any base.

#include "engine/core/Component.h"
#include "engine/meta/EventList.h"

namespace tollip::game {

// The kind of a collectable. Only card, joystick, egges and hammer have pick-up handling of their
// own (ControlCrosshair::CheckItem); the rest are plain collectables.
enum class NameItem {
    none = 0,
    card = 1,
    joystick = 2,
    drone = 3,
    bird = 4,
    egges = 5,
    cabinet = 6,
    hammer = 7,
    Plank = 8,
    buttonRememberColors = 9,
    paper = 10,
    battery = 11,
    Plenty = 12,
    iron = 13,
    chemistry = 14,
    design = 15,
    micro = 16,
    shelf = 17,
};

class ItouchButtonTop {
  public:
    virtual ~ItouchButtonTop() = default;
    virtual void TouchButtonTop() {}
};

class ItouchButtonDown {
  public:
    virtual ~ItouchButtonDown() = default;
    virtual void TouchButtonDown() {}
};

class Item : public Behaviour, public ItouchButtonDown {
  public:
    NameItem nameItem = NameItem::none;
    EventList OnPickUp;

    void TouchButtonDown() override;
};

class Euipment : public Behaviour {
  public:
    void Use() {}
};

}  // namespace tollip::game
