/*
 * Describes the chase and kill orders by name; both are pure virtual, so a call reaches the
 * derived class.
 */
#include "game/core/EnemyControllerBase.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterEnemyControllerBase() {
    TypeRegistry::Register<EnemyControllerBase>("EnemyControllerBase", [](auto& type) {
        type.Method("Chase", &EnemyControllerBase::Chase);
        type.Method("KillBird", &EnemyControllerBase::KillBird);
    });
}

}  // namespace tollip::game
