/*
 * Describes CheckOpenDoor on the abstract gate; being virtual, the call runs the derived gate's
 * version.
 */
#include "game/core/ItemGate.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterItemGate() {
    TypeRegistry::Register<ItemGateBase>(
        "ItemGateBase", [](auto& type) { type.Method("CheckOpenDoor", &ItemGateBase::CheckOpenDoor); });
}

}  // namespace tollip::game
