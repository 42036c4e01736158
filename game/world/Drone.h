#pragma once
// The player's flying tool, one in the level. So far only what its callers reach: ownership (the
// pick-up takes it; a mission that asks for it counts it as collected once owned) and the
// orders of the HUD. The world mechanisms module gives it its flight, timers and contacts.
// `instance` is filled by the mission controller when it is created.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"

namespace tollip::game {

class Drone : public Behaviour {
  public:
    static inline Ref<Drone> instance;

    EventList onPickUp;
    bool isWorking = false;
    bool isPickedup = false;
    Vec3 target{0.0f};

    // Brings the drone out in front of the player.
    virtual void CallDroneFrontPlayer();
    // Sends the drone towards a point.
    virtual void SetUp(Vec3 Target);
    // Ends the drone's work and lets the HUD put it away.
    virtual void ReturnDrone();
    // Only the first time: raises onPickUp, marks the drone owned and hides it.
    void IsPickUp();
};

}  // namespace tollip::game
