#include "game/world/Buttons.h"

#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterButtons() {
    TypeRegistry::Register<ButtonDown>("ButtonDown",
                                       [](auto& type) { type.Method("IsPickUp", &ButtonDown::IsPickUp); });
    TypeRegistry::Register<ButtonDown2>("ButtonDown2",
                                        [](auto& type) { type.Method("IsPickUp", &ButtonDown2::IsPickUp); });
    CrosshairRows::Add(CrosshairRows::Carrying<ButtonDown>(
        100, "ButtonDown", [](ButtonDown& button, ControlCrosshair&) { button.IsPickUp(); }));
    CrosshairRows::Add(CrosshairRows::Carrying<ButtonDown2>(
        200, "ButtonDown2", [](ButtonDown2& button, ControlCrosshair&) { button.IsPickUp(); }));
}

}  // namespace tollip::game
