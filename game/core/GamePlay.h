#pragma once
// GamePlay: the level's registry of shared scene objects, reached through the static Instace.

#include "engine/core/GameObject.h"

namespace tollip::game {

class GamePlay : public Behaviour {
  public:
    static inline Ref<GamePlay> Instace;

    // The level's one drone (world/Drone). Held through its behaviour base until the drone
    // module is in; nothing here calls it.
    Ref<Behaviour> drone;
    // The level's directional light: the shop switches it off, its brightness purchase on.
    Ref<GameObject> dirLight;

    void Awake() override;

    // Saves whether the player holds the drone, then has the HUD refresh its drone controls.
    // Bound to no code path; available to authored events.
    void SetDrone(bool picked);
};

// A behaviour of the level with nothing of its own.
class GamePlay1 : public Behaviour {};

}  // namespace tollip::game
