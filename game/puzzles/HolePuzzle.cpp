#include "game/puzzles/HolePuzzle.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterHolePuzzle() {
    TypeRegistry::Register<UIHolePuzzle, BasePopup>("UIHolePuzzle", [](auto&) {});
    TypeRegistry::Register<HolePuzzle>("HolePuzzle", [](auto& type) { type.Field("ui", &HolePuzzle::ui); });
}

}  // namespace tollip::game
