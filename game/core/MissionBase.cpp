/*
 * Describes the mission's id and AddedItem; the controller base is registered without members, so
 * cur_mission is not described here.
 */
#include "game/core/MissionBase.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterMissionBase() {
    TypeRegistry::Register<MissionBase>("MissionBase", [](auto& type) {
        type.Field("id", &MissionBase::id);
        type.Method("AddedItem", &MissionBase::AddedItem);
    });
    TypeRegistry::Register<MissionControllerBase>("MissionControllerBase", [](auto&) {});
}

}  // namespace tollip::game
