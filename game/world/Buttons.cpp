#include "game/world/Buttons.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterButtons() {
    TypeRegistry::Register<ButtonDown>("ButtonDown",
                                       [](auto& type) { type.Method("IsPickUp", &ButtonDown::IsPickUp); });
    TypeRegistry::Register<ButtonDown2>("ButtonDown2",
                                        [](auto& type) { type.Method("IsPickUp", &ButtonDown2::IsPickUp); });
}

}  // namespace tollip::game
