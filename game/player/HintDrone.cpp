#include "game/player/HintDrone.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterHintDrone() {
    TypeRegistry::Register<HintDrone>("HintDrone", [](auto& type) {
        type.Method("HintRemote", &HintDrone::HintRemote);
        type.Method("HintUse", &HintDrone::HintUse);
        type.Method("End", &HintDrone::End);
    });
}

}  // namespace tollip::game
