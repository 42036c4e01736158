#include "game/world/Doors.h"

#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterDoors() {
    TypeRegistry::Register<Cabinet>("Cabinet", [](auto&) {});
    CrosshairRows::Add(CrosshairRows::Carrying<Cabinet>(700, "Cabinet",
                                                        [](Cabinet&, ControlCrosshair&) { PlayPickItem(); }));
}

}  // namespace tollip::game
