/*
 * Registers the two popup parents, each with EventBehaviour named beside it and no fields or
 * methods of its own.
 */
#include "game/core/Singletons.h"

namespace tollip::game {
void RegisterSingletons() {
    TypeRegistry::Register<UIManager, EventBehaviour>("UIManager", [](auto&) {});
    TypeRegistry::Register<UIManagerDontDestroyOnload, EventBehaviour>("UIManagerDontDestroyOnload",
                                                                       [](auto&) {});
}

}  // namespace tollip::game
