/*
 * Publishes the level's GamePlay through a static handle and passes a change of drone ownership on
 * to the saved preferences and the HUD.
 */
#include "game/core/GamePlay.h"

#include "game/player/MainUi.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/PrefsData.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<GamePlay>("GamePlay",
                                                          [](auto& type) {
                                                              type.Field("drone", &GamePlay::drone);
                                                              type.Field("dirLight", &GamePlay::dirLight);
                                                              type.Method("SetDrone", &GamePlay::SetDrone);
                                                          }) &&
                         TypeRegistry::Register<GamePlay1>("GamePlay1", [](auto&) {});
}  // namespace

void GamePlay::Awake() {
    (void)kRegistered;
    // Each Awake overwrites the handle, so the last GamePlay to wake is the one others reach.
    Instace = Ref<GamePlay>(this);
}

void GamePlay::SetDrone(bool picked) {
    // The choice is saved before the HUD is told, and it is saved even when there is no HUD.
    PrefsData::PickDrone(picked);
    if (MainUi* hud = MainUi::instance.get()) {
        hud->CheckDrone();
    }
}

}  // namespace tollip::game
