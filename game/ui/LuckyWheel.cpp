/*
 * Registers LuckyWheel with BasePopup as its base and no fields of its own.
 */
#include "game/ui/LuckyWheel.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
[[maybe_unused]] const bool kRegistered =
    TypeRegistry::Register<LuckyWheel, BasePopup>("LuckyWheel", [](auto&) {});
}  // namespace

}  // namespace tollip::game
