/*
 * Makes both button enums known to the type registry under their C++ names.
 */
#include "game/core/ButtonState.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterButtonState() {
    TypeRegistry::RegisterEnum<StateButtonTop>("StateButtonTop");
    TypeRegistry::RegisterEnum<ButtonColor>("ButtonColor");
}

}  // namespace tollip::game
