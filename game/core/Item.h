#pragma once
// The collectables and what the player holds.
//
//   NameItem   the kind of a collectable
//   ItemHand   what the player holds in the first-person view
//   Item       a collectable; the Down command (and being picked up) runs its OnPickUp events
//   Euipment   a hand tool whose use does nothing

#include "engine/core/Component.h"
#include "engine/meta/EventList.h"
#include "game/core/TouchCommands.h"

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

enum class ItemHand { none = 0, joystick = 1, drone = 2, hammer = 3 };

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
