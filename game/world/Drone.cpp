/*
 * Keeps the drone's orders and ownership as plain state. CallDroneFrontPlayer and ReturnDrone
 * switch the working flag on and off, the latter also telling the HUD, while the pick-up has its
 * own flag and takes effect once.
 */
#include "game/world/Drone.h"

#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"
#include "game/player/MainUi.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<Drone>("Drone", [](auto& type) {
    type.Field("onPickUp", &Drone::onPickUp);
    type.Method("CallDroneFrontPlayer", &Drone::CallDroneFrontPlayer);
    type.Method("ReturnDrone", &Drone::ReturnDrone);
    type.Method("IsPickUp", &Drone::IsPickUp);
});
}  // namespace

void Drone::CallDroneFrontPlayer() {
    (void)kRegistered;
    isWorking = true;
}

void Drone::SetUp(Vec3 Target) {
    target = Target;
}

void Drone::ReturnDrone() {
    isWorking = false;
    if (MainUi::instance) {
        MainUi::instance->CompleteDrone();
    }
}

void Drone::IsPickUp() {
    if (isPickedup) {
        return;
    }
    // Listeners run while the drone is still active and `isPickedup` is still false.
    onPickUp.Invoke();
    isPickedup = true;
    gameObject().SetActive(false);
}

}  // namespace tollip::game
