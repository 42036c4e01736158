#pragma once
// The drone: the player's flying tool, one in the level. So far only its ownership: the mission
// controller publishes it, the pick-up takes it, and a mission that asks for it counts it as
// collected once it is owned. Flight comes with the drone's own module.

#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"

namespace tollip::game {

class Drone : public Behaviour {
  public:
    // The level's drone, published by the mission controller on creation.
    static inline Ref<Drone> instance;

    EventList onPickUp;
    bool isPickedup = false;

    // Only the first time: raises onPickUp, marks the drone owned and hides it.
    void IsPickUp();
};

}  // namespace tollip::game
