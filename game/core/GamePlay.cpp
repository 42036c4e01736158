#include "game/core/GamePlay.h"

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
    Instace = Ref<GamePlay>(this);
}

void GamePlay::SetDrone(bool picked) {
    PrefsData::PickDrone(picked);
    // Seam, HUD (player/MainUi): MainUi::instance->CheckDrone() refreshes the drone buttons.
}

}  // namespace tollip::game
