#include "game/player/MissionLink.h"

#include "game/missions/Mission.h"
#include "game/missions/MissionController.h"
#include "game/world/Drone.h"

namespace tollip::game {

// Created on first use and kept until the program ends, so its contents carry over between scenes
// unless someone resets them.
MissionLink::StandIn& MissionLink::standIn() {
    static StandIn state;
    return state;
}

std::optional<int> MissionLink::CurrentMissionId() {
    if (Mission::current) {
        return Mission::current->id;
    }
    // Presence is what counts: a stored id of 0 is still an entered mission.
    return standIn().currentMissionId;
}

void MissionLink::AddedItem(GameObject& object) {
    if (Mission::current) {
        Mission::current->AddedItem(&object);
    } else if (standIn().currentMissionId) {
        standIn().addedItems.emplace_back(&object);
    }
}

Drone* MissionLink::ControllerDrone() {
    if (MissionController::instance && MissionController::instance->drone) {
        return MissionController::instance->drone.get();
    }
    return Drone::instance.get();
}

}  // namespace tollip::game
