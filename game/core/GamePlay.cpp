/*
 * Publishes the level's GamePlay through Instace when it wakes, and saves the drone's pick-up
 * state on request.
 */
#include "game/core/GamePlay.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/DroneBase.h"
#include "game/core/PlayerBase.h"
#include "game/core/PrefsData.h"

namespace tollip::game {
void GamePlay::Awake() {
    // The latest object to wake replaces the one before.
    Instace = Ref<GamePlay>(this);
}

void GamePlay::SetDrone(bool picked) {
    // Saved before the refresh, so a HUD that reads the stored value finds the new one.
    PrefsData::PickDrone(picked);
    if (HudBase* shown = HudBase::hud.get()) {
        shown->CheckDrone();
    }
}

void RegisterGamePlay() {
    TypeRegistry::Register<GamePlay>("GamePlay", [](auto& type) {
        type.Field("drone", &GamePlay::drone, kRequired);
        type.Field("dirLight", &GamePlay::dirLight);
        type.Method("SetDrone", &GamePlay::SetDrone);
    });
    TypeRegistry::Register<GamePlay1>("GamePlay1", [](auto&) {});
}

}  // namespace tollip::game
