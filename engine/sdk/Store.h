#pragma once
// The in-app purchase store: a catalog of products, purchases started by the game, and their
// results (complete with a transaction id, or failed with a reason), delivered on the main thread.
//
// The simulated store journals each completed purchase to the event file as
//   {"sdk":"store","name":"purchase","params":{"product":"...","transaction":"...","type":"..."}}
// and, once initialised, delivers again every non-consumable the journal shows as owned, as a
// store restores them on a new installation. A store can also deliver one purchase twice, as
// real ones do after a lost acknowledgement: the game must apply a transaction once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/Signal.h"

namespace tollip::sdk {

class CallbackQueue;
class EventJournal;

enum class ProductType { kConsumable, kNonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::kConsumable;
};

// What a result reports: the product and the transaction it came from.
struct Product {
    ProductDefinition definition;
    std::string transactionID;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

class StoreSdk {
  public:
    virtual ~StoreSdk() = default;

    // Opens the store for this game's key and catalog; purchases before it fail as unavailable.
    virtual void Initialize(const std::string& storeKey, std::vector<ProductDefinition> catalog) = 0;
    virtual bool initialized() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;

    Signal<const Product&> purchaseCompleted;
    Signal<const Product&, PurchaseFailureReason> purchaseFailed;
};

// How the simulated store answers the purchases that follow.
enum class StoreOutcome { kComplete, kFail, kCancel, kTwice };
// "complete", "fail", "cancel", "twice"; empty (with the reason) for any other word.
std::optional<StoreOutcome> ParseStoreOutcome(std::string_view word, std::string* error = nullptr);

class SimulatedStore final : public StoreSdk {
  public:
    SimulatedStore(CallbackQueue& queue, EventJournal& journal) : queue_(queue), journal_(journal) {}

    void Initialize(const std::string& storeKey, std::vector<ProductDefinition> catalog) override;
    bool initialized() const override { return initialized_; }
    void InitiatePurchase(const std::string& productId) override;

    void SetOutcome(StoreOutcome outcome) { outcome_ = outcome; }
    int purchaseCount() const { return purchaseCount_; }

  private:
    const ProductDefinition* Find(const std::string& productId) const;
    void Deliver(const Product& product, int times);

    CallbackQueue& queue_;
    EventJournal& journal_;
    std::vector<ProductDefinition> catalog_;
    StoreOutcome outcome_ = StoreOutcome::kComplete;
    bool initialized_ = false;
    int purchaseCount_ = 0;
};

}  // namespace tollip::sdk
