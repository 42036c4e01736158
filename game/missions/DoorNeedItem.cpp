/*
 * Registers DoorNeedItem under its class name, with CheckOpenDoor as a method found by name.
 */
#include "game/missions/DoorNeedItem.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<DoorNeedItem>(
    "DoorNeedItem", [](auto& type) { type.Method("CheckOpenDoor", &DoorNeedItem::CheckOpenDoor); });
}  // namespace
}  // namespace tollip::game
