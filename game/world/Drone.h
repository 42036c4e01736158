#pragma once
// The player's flying tool, one in the level. So far what its callers reach: ownership (the
// pick-up takes it; a mission that asks for it counts it as collected once owned), the call that
// brings it down in front of the player and its work time, after which it puts itself away (the
// HUD back in its call state). The world mechanisms module gives it its flight and contacts.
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

    // How long a called drone works before it puts itself away.
    static constexpr float kWorkSeconds = 20.0f;
    // A called drone comes down from this high above the player, over this long.
    static constexpr float kCallHeight = 10.0f;
    static constexpr float kCallSeconds = 1.0f;

    // Shows the drone above the player and brings it down in front of them; its work time starts.
    virtual void CallDroneFrontPlayer();
    // Sends the drone towards a point.
    virtual void SetUp(Vec3 Target);
    // Ends the drone's work and lets the HUD put it away.
    virtual void ReturnDrone();
    // Only the first time: raises onPickUp, marks the drone owned and hides it.
    void IsPickUp();

    void FixedUpdate() override;

  private:
    // Seconds of work left; no countdown while 0 or less.
    float return_duration = 0.0f;
};

}  // namespace tollip::game
