#include "game/world/Doors.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterDoors() {
    TypeRegistry::Register<Cabinet>("Cabinet", [](auto&) {});
}

}  // namespace tollip::game
