/*
 * Registers the two popup parents without fields; the second is registered only if the first
 * registration yields true.
 */
#include "game/core/Singletons.h"

namespace tollip::game {
namespace {
const bool kRegistered = TypeRegistry::Register<UIManager, EventBehaviour>("UIManager", [](auto&) {}) &&
                         TypeRegistry::Register<UIManagerDontDestroyOnload, EventBehaviour>(
                             "UIManagerDontDestroyOnload", [](auto&) {});
}  // namespace
}  // namespace tollip::game
