/*
 * Plays the part of an in-app store using a callback queue and an event journal. Initialize keeps
 * the catalog and posts a callback that opens the store and raises purchaseCompleted for owned
 * non-consumables found in the journal. InitiatePurchase posts either a failure or a completion,
 * and a completion is journaled before Deliver posts it to the subscribers. The posted callbacks
 * capture the store itself, so it must still exist when they run.
 */
#include "engine/sdk/Store.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/EventJournal.h"

namespace tollip::sdk {
namespace {

constexpr double kInitializeSeconds = 0.3;
// The store's own purchase sheet stays up this long before it answers.
constexpr double kPurchaseSeconds = 1.0;
constexpr const char* kStoreSdk = "store";
constexpr const char* kPurchaseEvent = "purchase";

// Goes into the journal entry only; restoring takes the type from the catalog instead.
const char* TypeName(ProductType type) {
    return type == ProductType::kNonConsumable ? "non_consumable" : "consumable";
}

}  // namespace

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // The switch has no default, so a compiler can warn about an unhandled enumerator; this line
    // covers values outside the enum.
    return "Unknown";
}

// Matching is exact and case-sensitive, and the error text is written only when no word matches.
std::optional<StoreOutcome> ParseStoreOutcome(std::string_view word, std::string* error) {
    if (word == "complete") {
        return StoreOutcome::kComplete;
    }
    if (word == "fail") {
        return StoreOutcome::kFail;
    }
    if (word == "cancel") {
        return StoreOutcome::kCancel;
    }
    if (word == "twice") {
        return StoreOutcome::kTwice;
    }
    if (error != nullptr) {
        *error = "the store answers complete, fail, cancel or twice, not '" + std::string(word) + "'";
    }
    return std::nullopt;
}

// The pointer leads into catalog_, so it holds only while the catalog stays unchanged. If two
// products share an id, the first one wins.
const ProductDefinition* SimulatedStore::Find(const std::string& productId) const {
    const auto found = std::find_if(catalog_.begin(), catalog_.end(), [&](const ProductDefinition& product) {
        return product.id == productId;
    });
    return found == catalog_.end() ? nullptr : &*found;
}

void SimulatedStore::Initialize(const std::string& storeKey, std::vector<ProductDefinition> catalog) {
    // The catalog check covers the wait before the posted callback runs, when initialized_ is
    // still false although the store is already opening.
    if (initialized_ || !catalog_.empty()) {
        return;  // one store per run: restoring twice would deliver the account's purchases again
    }
    // Returns before the catalog is stored, so a later call with a key can still open the store.
    if (storeKey.empty()) {
        Log::Error("store: no store key; purchases stay unavailable");
        return;
    }
    catalog_ = std::move(catalog);
    queue_.Post(kInitializeSeconds, [this] {
        // Set before the restored purchases are raised, so a handler that starts a purchase in
        // response finds the store open.
        initialized_ = true;
        // The account's non-consumables come back, once each, as a store restores them.
        std::vector<std::string> restored;
        for (const JournalEvent& event : journal_.ReadEarlier(kStoreSdk)) {
            // The order of these tests matters: a key must be known to exist before it is read,
            // and its value known to be a string before it is converted below.
            if (event.name != kPurchaseEvent || !event.params.contains("product") ||
                !event.params.contains("transaction") || !event.params["product"].is_string() ||
                !event.params["transaction"].is_string()) {
                continue;
            }
            const std::string productId = event.params["product"].get<std::string>();
            const ProductDefinition* product = Find(productId);
            // Consumables, products no longer in the catalog and repeats are passed over. If the
            // journal holds one product with transactions A and then B, only A is delivered.
            if (product == nullptr || product->type != ProductType::kNonConsumable ||
                std::find(restored.begin(), restored.end(), productId) != restored.end()) {
                continue;
            }
            restored.push_back(productId);
            // Carries the journaled transaction id rather than a new one, so a game that remembers
            // applied transactions can recognise it.
            purchaseCompleted.Emit(Product{*product, event.params["transaction"].get<std::string>()});
        }
    });
}

void SimulatedStore::InitiatePurchase(const std::string& productId) {
    const ProductDefinition* found = Find(productId);
    // An unknown id still gets a definition, so the failure can name what was asked for. It is a
    // copy because the callback runs after this call's locals are gone.
    const ProductDefinition product = found != nullptr ? *found : ProductDefinition{productId};
    if (!initialized_ || found == nullptr) {
        // A closed store takes precedence: before initialisation even an unknown product reports
        // PurchasingUnavailable.
        const PurchaseFailureReason reason = initialized_ ? PurchaseFailureReason::ProductUnavailable
                                                          : PurchaseFailureReason::PurchasingUnavailable;
        queue_.Post(0.0, [this, product, reason] { purchaseFailed.Emit(Product{product, {}}, reason); });
        return;
    }
    // Fixed when the purchase starts, so a SetOutcome during the wait affects only later
    // purchases.
    const StoreOutcome outcome = outcome_;
    queue_.Post(kPurchaseSeconds, [this, product, outcome] {
        if (outcome == StoreOutcome::kFail || outcome == StoreOutcome::kCancel) {
            purchaseFailed.Emit(Product{product, {}}, outcome == StoreOutcome::kFail
                                                          ? PurchaseFailureReason::PaymentDeclined
                                                          : PurchaseFailureReason::UserCancelled);
            return;
        }
        // Unique across runs: the clock's second and the purchases of this account so far.
        const size_t earlier = journal_.ReadEarlier(kStoreSdk).size();
        // With 4 journal entries read and purchaseCount_ going from 0 to 1 at second 1000, the id
        // is "GPA.1000-5". Failed and cancelled purchases return earlier and leave the count
        // alone.
        const Product bought{product, "GPA." + std::to_string(Device::utcSeconds()) + "-" +
                                          std::to_string(earlier + static_cast<size_t>(++purchaseCount_))};
        JournalEvent event;
        event.sdk = kStoreSdk;
        event.name = kPurchaseEvent;
        event.params["product"] = bought.definition.id;
        event.params["transaction"] = bought.transactionID;
        event.params["type"] = TypeName(bought.definition.type);
        journal_.Append(std::move(event));
        Deliver(bought, outcome == StoreOutcome::kTwice ? 2 : 1);
    });
}

// Each callback holds its own copy of the product, since the caller's object is gone by the time
// it runs. Both deliveries of a kTwice purchase therefore carry the same transaction id.
void SimulatedStore::Deliver(const Product& product, int times) {
    for (int i = 0; i < times; ++i) {
        queue_.Post(0.0, [this, product] { purchaseCompleted.Emit(product); });
    }
}

}  // namespace tollip::sdk
