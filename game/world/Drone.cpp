#include "game/world/Drone.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<Drone>("Drone", [](auto& type) {
    type.Field("onPickUp", &Drone::onPickUp);
    type.Method("IsPickUp", &Drone::IsPickUp);
});
}  // namespace

void Drone::IsPickUp() {
    (void)kRegistered;
    if (isPickedup) {
        return;
    }
    onPickUp.Invoke();
    isPickedup = true;
    gameObject().SetActive(false);
}

}  // namespace tollip::game
