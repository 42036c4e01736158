#pragma once
// DroneBase: the player's flying tool as every folder reaches it, through `instance`: ownership
// (the pick-up takes it; a mission that asks for it counts it as collected once owned) and the
// orders of the HUD. world/Drone gives it its flight; `instance` is filled by the mission
// controller when it is created.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/meta/EventList.h"

namespace tollip::game {

class DroneBase : public Behaviour {
  public:
    static inline Ref<DroneBase> instance;

    EventList onPickUp;
    bool isWorking = false;
    bool isPickedup = false;
    Vec3 target{0.0f};

    // Brings the drone out in front of the player; its work time starts.
    virtual void CallDroneFrontPlayer() = 0;
    // Sends the drone towards a point.
    virtual void SetUp(Vec3 Target) = 0;
    // Ends the drone's work and lets the HUD put it away.
    virtual void ReturnDrone() = 0;
    // Only the first time: raises onPickUp, marks the drone owned and hides it.
    void IsPickUp();
};

}  // namespace tollip::game
