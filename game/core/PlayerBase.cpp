/*
 * Describes the player base without fields or methods, and the HUD base with CheckDrone registered
 * under its name.
 */
#include "game/core/PlayerBase.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterPlayerBase() {
    TypeRegistry::Register<PlayerBase>("PlayerBase", [](auto&) {});
    TypeRegistry::Register<HudBase>("HudBase",
                                    [](auto& type) { type.Method("CheckDrone", &HudBase::CheckDrone); });
}

}  // namespace tollip::game
