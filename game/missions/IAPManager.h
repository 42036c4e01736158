#pragma once
// Purchases: the two products the game sells through the platform's store, and the buttons of the
// menu shop that buy them.
//
//   IAPManager  applies the store's results: remove-ads stops interstitials (rewarded videos and
//               app-open ads go on); the toy bundle adds three of every toy, which the toy
//               collection and the current item gate's counter show at once.
//   IAPButton   a shop button that starts the purchase of one product
//
// The product ids and the store's key are build settings. A result is applied only for a product
// this game sells and only once per transaction: stores deliver a purchase again after a lost
// acknowledgement and restore non-consumables on a new installation, and neither may pay twice.
// The applied transactions are kept under "iap_transactions".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sdk/Store.h"

namespace tollip::game {

class IAPManager : public Behaviour {
  public:
    // Product ids as the build supplies them; empty when it does not.
    const std::string remove_ads;
    const std::string buy_item;

    static inline Ref<IAPManager> instance;

    static bool bought_removeads();
    static void bought_removeads(bool value);

    IAPManager();

    void Awake() override;
    void OnDestroy() override;

    void OnPurchaseComplete(const sdk::Product& product);
    void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason failureReason);

    // The id of a product by its member name ("remove_ads", "buy_item"); empty for any other.
    std::string ProductIdOf(const std::string& name) const;

    static constexpr int kToysPerKind = 3;
    static constexpr int kToyKinds = 10;

  private:
    void ApplyBuyItem();
    static bool AlreadyApplied(const std::string& transactionID);
    static void RememberApplied(const std::string& transactionID);

    int completedSubscription_ = 0;
    int failedSubscription_ = 0;
};

class IAPButton : public Behaviour {
  public:
    // Which product the button buys: "remove_ads" or "buy_item".
    std::string product;

    void Start() override;
    void Purchase();
};

}  // namespace tollip::game
