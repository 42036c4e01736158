#include "game/missions/ItemGates.h"

#include "engine/core/Math.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
int DoorNeedItem::HeldToys() const {
    int held = 0;
    for (int id = 1; id <= sumToys; ++id) {
        held = AddSaturating(held, PrefsData::GetAmountToys(id));
    }
    return held;
}

void DoorNeedItem::UpdateCount() {
    if (!txtQuantity) {
        return;
    }
    const int held = HeldToys();
    txtQuantity->text = std::to_string(held) + "/" + std::to_string(toysQuantity);
    txtQuantity->color = held < toysQuantity ? Color::Red() : Color::Green();
}

void DoorNeedItem::SetInstance() {
    current = Ref<DoorNeedItem>(this);
    UpdateCount();
}

void RegisterItemGates() {
    TypeRegistry::RegisterStruct<DoorItem>("DoorItem", [](auto& type) {
        type.Field("idItem", &DoorItem::idItem);
        type.Field("countItem", &DoorItem::countItem);
    });
    TypeRegistry::Register<DoorNeedItem, ItemGateBase>("DoorNeedItem", [](auto& type) {
        type.Field("sumToys", &DoorNeedItem::sumToys);
        type.Field("txtQuantity", &DoorNeedItem::txtQuantity);
        type.Field("toysQuantity", &DoorNeedItem::toysQuantity);
        type.Method("UpdateCount", &DoorNeedItem::UpdateCount);
        type.Method("SetInstance", &DoorNeedItem::SetInstance);
        type.Method("CheckOpenDoor", &DoorNeedItem::CheckOpenDoor);
    });
    CrosshairRows::Add({1200, "DoorNeedItem", [](GameObject& object, ControlCrosshair&) {
                            if (!object.CompareTag(Tags::DoorNeedItem)) {
                                return false;
                            }
                            PlayPickItem();
                            if (auto* gate = object.GetComponentInParent<DoorNeedItem>()) {
                                gate->CheckOpenDoor();
                            }
                            return true;
                        }});
}

}  // namespace tollip::game
