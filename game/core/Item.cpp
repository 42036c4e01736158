#include "game/core/Item.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void Item::TouchButtonDown() {
    OnPickUp.Invoke();
}

void RegisterItem() {
    TypeRegistry::RegisterEnum<NameItem>("NameItem", {{"none", 0},
                                                      {"card", 1},
                                                      {"joystick", 2},
                                                      {"drone", 3},
                                                      {"bird", 4},
                                                      {"egges", 5},
                                                      {"cabinet", 6},
                                                      {"hammer", 7},
                                                      {"Plank", 8},
                                                      {"buttonRememberColors", 9},
                                                      {"paper", 10},
                                                      {"battery", 11},
                                                      {"Plenty", 12},
                                                      {"iron", 13},
                                                      {"chemistry", 14},
                                                      {"design", 15},
                                                      {"micro", 16},
                                                      {"shelf", 17}});
    TypeRegistry::RegisterEnum<ItemHand>("ItemHand",
                                         {{"none", 0}, {"joystick", 1}, {"drone", 2}, {"hammer", 3}});
    TypeRegistry::Register<Item>("Item", [](auto& type) {
        type.Field("nameItem", &Item::nameItem);
        type.Field("OnPickUp", &Item::OnPickUp);
        type.Method("TouchButtonDown", &Item::TouchButtonDown);
    });
    TypeRegistry::Register<Euipment>("Euipment", [](auto& type) { type.Method("Use", &Euipment::Use); });
}

}  // namespace tollip::game
