#pragma once
// What the player needs of the missions module: the mission last entered, to which pick-ups are
// reported and whose id names a lost attempt, and the mission controller's drone. That module is
// being built beside this one; until it is merged these calls go to a stand-in that holds the
// same facts, so the player's code keeps its shape when the real module takes over.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"

namespace tollip::game {

class Drone;

class MissionLink {
  public:
    MissionLink() = delete;

    // The id of Mission::current; empty while no mission has been entered.
    static std::optional<int> CurrentMissionId();
    // Mission::current->AddedItem(object); nothing while no mission has been entered.
    static void AddedItem(GameObject& object);
    // MissionController::instance->drone; the level's one drone.
    static Drone* ControllerDrone();

    // The stand-in's state, written by tests and by whatever enters missions until then.
    struct StandIn {
        std::optional<int> currentMissionId;
        std::vector<Ref<GameObject>> addedItems;
    };
    static StandIn& standIn();
};

}  // namespace tollip::game
