/*
 * Holds the one-time pick-up of the drone and describes the class to the type registry, where
 * virtual orders reach the derived drone.
 */
#include "game/core/DroneBase.h"

#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void DroneBase::IsPickUp() {
    if (isPickedup) {
        return;
    }
    // Runs before the flag is set, so a listener still reads isPickedup as false.
    onPickUp.Invoke();
    isPickedup = true;
    gameObject().SetActive(false);
}

void RegisterDroneBase() {
    TypeRegistry::Register<DroneBase>("DroneBase", [](auto& type) {
        type.Field("onPickUp", &DroneBase::onPickUp);
        type.Method("CallDroneFrontPlayer", &DroneBase::CallDroneFrontPlayer);
        type.Method("ReturnDrone", &DroneBase::ReturnDrone);
        type.Method("IsPickUp", &DroneBase::IsPickUp);
    });
}

}  // namespace tollip::game
