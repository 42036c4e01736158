#include "game/puzzles/HolePuzzle.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/Utils.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterHolePuzzle() {
    TypeRegistry::Register<UIHolePuzzle, BasePopup>("UIHolePuzzle", [](auto&) {});
    TypeRegistry::Register<HolePuzzle>("HolePuzzle", [](auto& type) { type.Field("ui", &HolePuzzle::ui); });
    CrosshairRows::Add({300, "puzzle", [](GameObject& object, ControlCrosshair&) {
                            if (!object.CompareTag(Tags::puzzle)) {
                                return false;
                            }
                            PlayPickItem();
                            if (auto* puzzle = object.GetComponent<HolePuzzle>();
                                puzzle != nullptr && puzzle->ui) {
                                puzzle->ui->Show();
                            }
                            return true;
                        }});
}

}  // namespace tollip::game
