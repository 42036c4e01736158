/*
 * Counts the toys held towards a gate and shows the result on its label. UpdateCount reads the
 * amounts afresh through HeldToys and keeps no copy, so it must run again after the amounts
 * change; SetInstance makes a gate current and refreshes its label at once.
 */
#include "game/missions/ItemGates.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/PrefsData.h"

namespace tollip::game {
namespace {
const bool kRegistered =
    TypeRegistry::RegisterStruct<DoorItem>("DoorItem",
                                           [](auto& type) {
                                               type.Field("idItem", &DoorItem::idItem);
                                               type.Field("countItem", &DoorItem::countItem);
                                           }) &&
    TypeRegistry::Register<DoorNeedItem>("DoorNeedItem", [](auto& type) {
        type.Field("sumToys", &DoorNeedItem::sumToys);
        type.Field("txtQuantity", &DoorNeedItem::txtQuantity);
        type.Field("toysQuantity", &DoorNeedItem::toysQuantity);
        type.Method("UpdateCount", &DoorNeedItem::UpdateCount);
        type.Method("SetInstance", &DoorNeedItem::SetInstance);
        type.Method("CheckOpenDoor", &DoorNeedItem::CheckOpenDoor);
    });
}  // namespace

int DoorNeedItem::HeldToys() const {
    int held = 0;
    // The upper bound is included: with sumToys at 10, ids 1 to 10 are added up.
    for (int id = 1; id <= sumToys; ++id) {
        held += PrefsData::GetAmountToys(id);
    }
    return held;
}

void DoorNeedItem::UpdateCount() {
    (void)kRegistered;
    if (!txtQuantity) {
        return;
    }
    const int held = HeldToys();
    txtQuantity->text = std::to_string(held) + "/" + std::to_string(toysQuantity);
    // Exactly enough is enough: with 5 needed, 4 held shows "4/5" in red and 5 held shows "5/5" in
    // green.
    txtQuantity->color = held < toysQuantity ? Color::Red() : Color::Green();
}

void DoorNeedItem::SetInstance() {
    current = Ref<DoorNeedItem>(this);
    UpdateCount();
}

}  // namespace tollip::game
