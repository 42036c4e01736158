#include "game/world/Breakables.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterBreakables() {
    TypeRegistry::Register<BreakObject>("BreakObject",
                                        [](auto& type) { type.Method("Broken", &BreakObject::Broken); });
    TypeRegistry::Register<Card>("Card", [](auto& type) { type.Field("idCard", &Card::idCard); });
}

}  // namespace tollip::game
