#include "game/world/Breakables.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/GamePlay.h"
#include "game/core/Utils.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterBreakables() {
    TypeRegistry::Register<BreakObject>("BreakObject",
                                        [](auto& type) { type.Method("Broken", &BreakObject::Broken); });
    TypeRegistry::Register<Card>("Card", [](auto& type) { type.Field("idCard", &Card::idCard); });
    CrosshairRows::Add({400, "Plenty", [](GameObject& object, ControlCrosshair& crosshair) {
                            if (!object.CompareTag(Tags::Plenty) ||
                                crosshair.current_item != ItemHand::hammer) {
                                return false;
                            }
                            PlayPickItem();
                            if (auto* breakable = object.GetComponent<BreakObject>()) {
                                breakable->Broken();
                            }
                            return true;
                        }});
    CrosshairRows::AddPickUp(NameItem::card, [](GameObject& item, ControlCrosshair& crosshair) {
        if (const Card* card = item.GetComponent<Card>()) {
            if (card->idCard == 0 && GamePlay::Instace && GamePlay::Instace->drone) {
                GamePlay::Instace->drone->gameObject().SetActive(true);
            }
            crosshair.listIdCarPlayer.push_back(card->idCard);
        }
    });
}

}  // namespace tollip::game
