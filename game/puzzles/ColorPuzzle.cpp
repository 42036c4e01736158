#include "game/puzzles/ColorPuzzle.h"

#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterColorPuzzle() {
    TypeRegistry::Register<ImgCharacter>(
        "ImgCharacter", [](auto& type) { type.Method("SetColor", &ImgCharacter::SetColor); });
    CrosshairRows::Add(CrosshairRows::Carrying<ImgCharacter>(
        500, "ImgCharacter", [](ImgCharacter& tile, ControlCrosshair&) { tile.SetColor(); }));
}

}  // namespace tollip::game
