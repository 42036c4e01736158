#include "game/puzzles/ColorPuzzle.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterColorPuzzle() {
    TypeRegistry::Register<ImgCharacter>(
        "ImgCharacter", [](auto& type) { type.Method("SetColor", &ImgCharacter::SetColor); });
}

}  // namespace tollip::game
