#pragma once
// GamePlay: the level's registry of shared scene objects, reached through the static Instace.

#include "engine/core/GameObject.h"
#include "game/core/DroneBase.h"

namespace tollip::game {

class GamePlay : public Behaviour {
  public:
    static inline Ref<GamePlay> Instace;

    // The level's one drone; the blue card's pick-up reveals it.
    Ref<DroneBase> drone;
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
