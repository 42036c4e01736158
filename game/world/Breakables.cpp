/*
 * Registers BreakObject with its Broken method and Card with its number field.
 */
#include "game/world/Breakables.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
// Card's registration runs only if BreakObject's returns true.
const bool kRegistered =
    TypeRegistry::Register<BreakObject>("BreakObject",
                                        [](auto& type) { type.Method("Broken", &BreakObject::Broken); }) &&
    TypeRegistry::Register<Card>("Card", [](auto& type) { type.Field("idCard", &Card::idCard); });
}  // namespace
}  // namespace tollip::game
