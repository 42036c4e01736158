#include "game/player/MissionLink.h"

#include "game/world/Drone.h"

namespace tollip::game {

MissionLink::StandIn& MissionLink::standIn() {
    static StandIn state;
    return state;
}

std::optional<int> MissionLink::CurrentMissionId() {
    return standIn().currentMissionId;
}

void MissionLink::AddedItem(GameObject& object) {
    if (standIn().currentMissionId) {
        standIn().addedItems.emplace_back(&object);
    }
}

Drone* MissionLink::ControllerDrone() {
    return Drone::instance.get();
}

}  // namespace tollip::game
