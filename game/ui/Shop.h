#pragma once
// The in-level coin shop, opened on entering a mission once the saved number is above 12. So far
// only its coin balance and the popup base's showing; the items come with the shop itself.

#include "engine/ui/Graphic.h"
#include "game/ui/BasePopup.h"

namespace tollip::game {

class ShopMission : public BasePopup {
  public:
    Ref<Text> txtCoin;

    // Adds `coin` (negative to spend) to the saved balance and shows the new balance.
    void AddCoin(int coin);
    // Shows the saved balance.
    void SetCoin();
};

}  // namespace tollip::game
