/*
 * Registers the panel, with BasePopup as its base, and then the puzzle whose `ui` field refers to
 * it.
 */
#include "game/puzzles/HolePuzzle.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
const bool kRegistered =
    TypeRegistry::Register<UIHolePuzzle, BasePopup>("UIHolePuzzle", [](auto&) {}) &&
    TypeRegistry::Register<HolePuzzle>("HolePuzzle", [](auto& type) { type.Field("ui", &HolePuzzle::ui); });
}  // namespace
}  // namespace tollip::game
