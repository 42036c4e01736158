/*
 * Runs the mission shop, where coins buy items for the coming mission, and the simpler Shop popup.
 * Each purchase goes through CheckCanBuy, then the item's own effect, then Bought, which charges
 * the price and marks the item. Show starts a new round: it applies the walking speed bought so
 * far, clears the marks and returns lent lights to their earlier state. The coin balance lives in
 * PrefsData, and txtCoin only mirrors it.
 */
#include "game/ui/Shop.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerBase.h"
#include "game/core/PrefsData.h"
#include "game/ui/Rewards.h"

namespace tollip::game {
namespace {

// The values are indexes into prices, ticks and _checkBuys, so the authored lists must follow this
// order.
enum Item { kBright = 0, kSpotLight = 1, kVitamin = 2, kMoveSpeed = 3 };

void SetAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        SetShown(object.get(), active);
    }
}

// Null when there is no GamePlay object, which LendLight accepts; Torch works the same way with
// the player.
GameObject* LevelLight() {
    return GamePlay::Instace ? GamePlay::Instace->dirLight.get() : nullptr;
}

GameObject* Torch() {
    return PlayerBase::player ? PlayerBase::player->Torch() : nullptr;
}
}  // namespace

// --- ShopMission ---------------------------------------------------------------------------------

void ShopMission::Start() {
    CaptureSpeed();
}

// Reads the speed once only. A second reading would replace a speed raised by MoveSpeed with the
// one the player still walks at.
void ShopMission::CaptureSpeed() {
    // A mission entered on the level's first frame may open the shop before its first frame.
    if (!_speedKnown && PlayerBase::player) {
        _speed = PlayerBase::player->WalkSpeed();
        _speedKnown = true;
    }
}

void ShopMission::Show() {
    BasePopup::Show();
    SetCoin();
    CaptureSpeed();
    if (_speedKnown && PlayerBase::player) {
        // This is where a speed bought in an earlier opening reaches the player.
        PlayerBase::player->SetWalkSpeed(_speed);
    }
    SetAll(prices, true);
    SetAll(ticks, false);
    if (_checkBuys.empty()) {
        _checkBuys.assign(ticks.size(), false);
    }
    for (size_t i = 0; i < prices.size() && i < _checkBuys.size(); ++i) {
        _checkBuys[i] = false;
    }
    // Lights bought last time are returned here, so they stay on from the purchase until the shop
    // next opens.
    TakeBackLights();
}

void ShopMission::LendLight(GameObject* light) {
    if (light == nullptr) {
        return;
    }
    // The state is recorded before the light is switched on; the other way round, every lent light
    // would be remembered as on and never go off again.
    _lentLights.push_back({Ref<GameObject>(light), light->activeSelf()});
    SetShown(light, true);
}

void ShopMission::TakeBackLights() {
    for (const LentLight& lent : _lentLights) {
        SetShown(lent.light.get(), lent.wasOn);
    }
    _lentLights.clear();
}

void ShopMission::AddCoin(int coin) {
    const int balance = PrefsData::Coin();
    int next = AddSaturating(balance, coin);
    // Widened to 64 bits because the lowest int has no positive counterpart. With 50 coins, -30
    // leaves 20, while -80 shows the notice and leaves 0, not -30. Purchases check the balance
    // beforehand, so they do not get this far.
    if (coin < 0 && -static_cast<int64_t>(coin) > balance) {
        NotifyPlayer(LocalizationManager::Translate("not_enought_coin"));
        next = 0;
    }
    PrefsData::Coin(next);
    SetCoin();
}

void ShopMission::SetCoin() {
    if (txtCoin) {
        txtCoin->text = std::to_string(PrefsData::Coin());
    }
}

bool ShopMission::bought(int item) const {
    // An index outside the list counts as not bought, which also covers the time before the first
    // Show, when the list is empty.
    return item >= 0 && item < static_cast<int>(_checkBuys.size()) && _checkBuys[static_cast<size_t>(item)];
}

bool ShopMission::CheckCanBuy(int item, int price) const {
    if (bought(item) || PrefsData::Coin() < price) {
        NotifyPlayer("Not enough coin!");
        return false;
    }
    return true;
}

// Expects CheckCanBuy to have passed, and a non-negative item, since only the upper bound is
// handled here.
void ShopMission::Bought(int item) {
    AddCoin(-kPrice);
    if (item >= static_cast<int>(_checkBuys.size())) {
        // The flags are sized from ticks, which may be shorter than the item list: item 3 with two
        // flags grows them to four, and the one in between stays false.
        _checkBuys.resize(static_cast<size_t>(item) + 1, false);
    }
    _checkBuys[static_cast<size_t>(item)] = true;
    if (item < static_cast<int>(ticks.size())) {
        SetShown(ticks[static_cast<size_t>(item)].get(), true);
    }
    if (item < static_cast<int>(prices.size())) {
        SetShown(prices[static_cast<size_t>(item)].get(), false);
    }
}

void ShopMission::BuyBright() {
    if (CheckCanBuy(kBright, kPrice)) {
        LendLight(LevelLight());
        Bought(kBright);
    }
}

void ShopMission::SpotLight() {
    if (CheckCanBuy(kSpotLight, kPrice)) {
        LendLight(Torch());
        Bought(kSpotLight);
    }
}

void ShopMission::Vitamin() {
    if (CheckCanBuy(kVitamin, kPrice)) {
        Bought(kVitamin);
    }
}

void ShopMission::MoveSpeed() {
    if (CheckCanBuy(kMoveSpeed, kPrice)) {
        CaptureSpeed();
        // The raised speed is only stored; the player keeps the old one until the next Show.
        // Because Show also clears the bought marks, the step can be bought again and multiplies
        // up: two purchases give the first speed times kSpeedStep squared.
        _speed *= kSpeedStep;
        Bought(kMoveSpeed);
    }
}

void ShopMission::AdsCoin() {
    const Ref<ShopMission> self(this);
    RewardedVideo(
        [self] {
            if (self) {
                self->AddCoin(kVideoCoins);
            } else {
                // The video was watched, so the coins are saved even if the shop is gone. Only the
                // balance is written, as no text is left to refresh.
                PrefsData::Coin(AddSaturating(PrefsData::Coin(), kVideoCoins));
            }
            NotifyPlayer("+100 coins!");
        },
        AdsAdapter::where::shop_mission);
}

// --- Shop ----------------------------------------------------------------------------------------

void Shop::Awake() {
    // Unlike Setting and LuckyWheel, this popup runs the base Awake, so it does not keep its
    // authored background and panel the way those two do.
    BasePopup::Awake();
    OnClick(btnClose, this, [](Shop& shop) { shop.Hide(); });
}

void RegisterShop() {
    TypeRegistry::Register<ShopMission, BasePopup>("ShopMission", [](auto& type) {
        type.Field("txtCoin", &ShopMission::txtCoin);
        type.Field("prices", &ShopMission::prices);
        type.Field("ticks", &ShopMission::ticks);
        type.Method("AddCoin", &ShopMission::AddCoin);
        type.Method("SetCoin", &ShopMission::SetCoin);
        type.Method("AdsCoin", &ShopMission::AdsCoin);
        type.Method("BuyBright", &ShopMission::BuyBright);
        type.Method("SpotLight", &ShopMission::SpotLight);
        type.Method("Vitamin", &ShopMission::Vitamin);
        type.Method("MoveSpeed", &ShopMission::MoveSpeed);
    });
    TypeRegistry::Register<Shop, BasePopup>("Shop", [](auto& type) {
        type.Field("btnClose", &Shop::btnClose, kRequired);
        type.Field("btnBuyAds", &Shop::btnBuyAds);
        type.Field("btnBuyToy", &Shop::btnBuyToy);
    });
}

}  // namespace tollip::game
