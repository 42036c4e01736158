#include "game/ui/LuckyWheel.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {

void RegisterLuckyWheel() {
    TypeRegistry::Register<LuckyWheel, BasePopup>("LuckyWheel", [](auto&) {});
}

}  // namespace tollip::game
