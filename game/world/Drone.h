#pragma once
// Drone: the level's one drone (its shared face, as every folder reaches it, is core/DroneBase).
// So far the call that brings it down in front of the player and its work time, after which it
// puts itself away (the HUD back in its call state). The world mechanisms module gives it its
// flight and contacts.

#include "game/core/DroneBase.h"

namespace tollip::game {

class Drone : public DroneBase {
  public:
    // How long a called drone works before it puts itself away.
    static constexpr float kWorkSeconds = 20.0f;
    // A called drone comes down from this high above the player, over this long.
    static constexpr float kCallHeight = 10.0f;
    static constexpr float kCallSeconds = 1.0f;

    // Shows the drone above the player and brings it down in front of them; its work time starts.
    void CallDroneFrontPlayer() override;
    void SetUp(Vec3 Target) override;
    void ReturnDrone() override;

    void FixedUpdate() override;

  private:
    // Seconds of work left; no countdown while 0 or less.
    float return_duration = 0.0f;
};

}  // namespace tollip::game
