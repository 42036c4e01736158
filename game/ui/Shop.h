#pragma once
// The two shops.
//
// ShopMission, the in-level coin shop, opens on entering a mission once the saved number is above
// 12. It sells four helps for 100 coins each, valid until it opens again:
//
//   0 BuyBright   the level's directional light on
//   1 SpotLight   the player's torch on
//   2 Vitamin     nothing beyond its mark
//   3 MoveSpeed   walking speed x 1.2, from the next opening on (bought speed stays and grows)
//
// Each opening takes back the lights the previous opening sold, leaving them as the level had them
// (a light the level keeps on stays on, so closing the shop without buying never darkens a room),
// clears the marks and applies the speed bought so far.
// An item bought already in this opening, or one the balance does not cover, shows
// "Not enough coin!" and changes nothing. A rewarded video pays 100 coins ("+100 coins!").
//
// Shop, the menu's shop, frames the two store products; their buttons report to IAPManager.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

class ShopMission : public BasePopup {
  public:
    Ref<Text> txtCoin;
    std::vector<Ref<GameObject>> prices;  // the price tag of each item, by item index
    std::vector<Ref<GameObject>> ticks;   // the bought mark of each item, by item index

    static constexpr int kPrice = 100;
    static constexpr int kVideoCoins = 100;
    static constexpr float kSpeedStep = 1.2f;

    void Start() override;

    using BasePopup::Show;
    // Opens the shop: background and panel, the balance, the speed bought so far, every item on
    // sale again, the lights sold before back as they were.
    void Show() override;

    // Adds `coin` (negative to spend) to the saved balance and shows the new balance. A debit
    // larger than the balance shows the "not_enought_coin" notice and empties the balance; the
    // balance never goes below zero.
    void AddCoin(int coin);
    // Shows the saved balance.
    void SetCoin();

    void AdsCoin();
    void BuyBright();
    void SpotLight();
    void Vitamin();
    void MoveSpeed();

    // The speed the next opening gives the player.
    float speed() const { return _speed; }
    bool bought(int item) const;

  private:
    bool CheckCanBuy(int item, int price) const;
    void Bought(int item);
    void CaptureSpeed();
    // Switches a light on for this opening, remembering how it was to give it back at the next.
    void LendLight(GameObject* light);
    void TakeBackLights();

    struct LentLight {
        Ref<GameObject> light;
        bool wasOn = false;
    };

    float _speed = 0.0f;
    std::vector<LentLight> _lentLights;
    bool _speedKnown = false;
    std::vector<bool> _checkBuys;
};

class Shop : public BasePopup {
  public:
    Ref<ButtonEffectLogic> btnClose;
    Ref<ButtonEffectLogic> btnBuyAds;
    Ref<ButtonEffectLogic> btnBuyToy;

    // The base's hook, then the close button hides the popup.
    void Awake() override;
};

}  // namespace tollip::game
