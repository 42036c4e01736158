/*
 * Registers Cabinet under its name, with no fields or methods.
 */
#include "game/world/Doors.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<Cabinet>("Cabinet", [](auto&) {});
}  // namespace
}  // namespace tollip::game
