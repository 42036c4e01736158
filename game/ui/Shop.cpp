#include "game/ui/Shop.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/PrefsData.h"

namespace tollip::game {
void ShopMission::AddCoin(int coin) {
    PrefsData::Coin(AddSaturating(PrefsData::Coin(), coin));
    SetCoin();
}

void ShopMission::SetCoin() {
    if (txtCoin) {
        txtCoin->text = std::to_string(PrefsData::Coin());
    }
}

void RegisterShop() {
    TypeRegistry::Register<ShopMission, BasePopup>("ShopMission", [](auto& type) {
        type.Field("txtCoin", &ShopMission::txtCoin);
        type.Method("AddCoin", &ShopMission::AddCoin);
        type.Method("SetCoin", &ShopMission::SetCoin);
    });
}

}  // namespace tollip::game
