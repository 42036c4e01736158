/*
 * Sells two products through the platform's store and applies each result once. A shop button
 * turns its product name into a store id and starts the purchase; the outcome comes back
 * separately, through the store events the manager subscribes to in Awake. A completed purchase
 * must match one of the two ids and carry a transaction id not yet in the saved list; it is then
 * recorded and applied. The manager must be awake before a button can buy, because the button
 * finds it through the static instance.
 */
#include "game/missions/IAPManager.h"

#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/BuildSettings.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Button.h"
#include "game/core/PrefsData.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Toys.h"

namespace tollip::game {
namespace {

// The 3 is written into the text, so it has to change together with kToysPerKind.
constexpr const char* kToysNotice = "You got 3 extra units for each toy.";

// A missing setting is logged and becomes an empty string. Awake, OnPurchaseComplete and
// IAPButton::Purchase all test for that emptiness before using an id.
std::string Setting(std::string_view key) {
    std::string error;
    if (std::optional<std::string> value = BuildSettings::Get(key, &error)) {
        return *value;
    }
    Log::Error("IAPManager: " + error);
    return std::string();
}

// The saved value is one string of ids parted by spaces: "t1 t2" is read as two ids, and an empty
// value gives an empty list.
std::vector<std::string> AppliedTransactions() {
    std::vector<std::string> ids;
    std::istringstream words(PrefsKeys::iap_transactions.Get());
    for (std::string id; words >> id;) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

// The ids are const and read once, at construction, so they are ready before Awake hands them to
// the store.
IAPManager::IAPManager()
    : remove_ads(Setting(build_setting::kRemoveAdsProductId)),
      buy_item(Setting(build_setting::kBuyItemProductId)) {}

bool IAPManager::bought_removeads() {
    return PrefsKeys::bought_removeads.Get();
}

void IAPManager::bought_removeads(bool value) {
    PrefsKeys::bought_removeads.Set(value);
}

// Empty has two meanings here: an unknown name, or a known one whose id the build did not supply.
// The caller cannot tell them apart and refuses to buy in both cases.
std::string IAPManager::ProductIdOf(const std::string& name) const {
    if (name == "remove_ads") {
        return remove_ads;
    }
    if (name == "buy_item") {
        return buy_item;
    }
    return std::string();
}

// Subscribes before initialising the store, so a purchase delivered while the store starts up
// already has a listener. The handlers hold a Ref and check it, since the store may call after
// this object has gone.
void IAPManager::Awake() {
    instance = Ref<IAPManager>(this);
    sdk::StoreSdk& store = sdk::SdkSystem::Current().store();
    Ref<IAPManager> self(this);
    completedSubscription_ = store.purchaseCompleted.Subscribe([self](const sdk::Product& product) {
        if (self) {
            self->OnPurchaseComplete(product);
        }
    });
    failedSubscription_ = store.purchaseFailed.Subscribe(
        [self](const sdk::Product& product, sdk::PurchaseFailureReason reason) {
            if (self) {
                self->OnPurchaseFailed(product, reason);
            }
        });
    // An already running store is left as it is, and a later manager only subscribes to it. Both
    // ids are needed: if one is missing, neither product is registered.
    if (!store.initialized() && !remove_ads.empty() && !buy_item.empty()) {
        // The key goes to the store only; it is never written anywhere else.
        store.Initialize(Setting(build_setting::kStoreKey), {{remove_ads, sdk::ProductType::kNonConsumable},
                                                             {buy_item, sdk::ProductType::kConsumable}});
    }
}

// The world or its SDK system may already be gone during teardown; there is then nothing to
// unsubscribe from.
void IAPManager::OnDestroy() {
    World* world = World::currentOrNull();
    if (sdk::SdkSystem* sdks = world != nullptr ? world->GetSystem<sdk::SdkSystem>() : nullptr) {
        sdks->store().purchaseCompleted.Unsubscribe(completedSubscription_);
        sdks->store().purchaseFailed.Unsubscribe(failedSubscription_);
    }
}

bool IAPManager::AlreadyApplied(const std::string& transactionID) {
    for (const std::string& id : AppliedTransactions()) {
        if (id == transactionID) {
            return true;
        }
    }
    return false;
}

// Does not look for duplicates itself; the caller asks AlreadyApplied first. The empty case avoids
// a leading separator: "t1" is stored alone, and adding "t2" gives "t1 t2".
void IAPManager::RememberApplied(const std::string& transactionID) {
    const std::string kept = PrefsKeys::iap_transactions.Get();
    PrefsKeys::iap_transactions.Set(kept.empty() ? transactionID : kept + " " + transactionID);
}

void IAPManager::OnPurchaseComplete(const sdk::Product& product) {
    const std::string& id = product.definition.id;
    // The emptiness test matters because an id the build did not supply is itself empty, and a
    // product with an empty id would otherwise match it.
    const bool ours = !id.empty() && (id == remove_ads || id == buy_item);
    if (!ours) {
        return;
    }
    // A transaction id with a space in it could not be told apart in the kept list.
    if (product.transactionID.empty() || product.transactionID.find(' ') != std::string::npos) {
        Log::Error("IAPManager: " + id + " arrived without a usable transaction id; not applied");
        return;
    }
    if (AlreadyApplied(product.transactionID)) {
        Log::Info("IAPManager: " + id + " transaction " + product.transactionID + " already applied");
        return;
    }
    // Recorded before anything is granted, so a repeated delivery is turned away above even if the
    // first one was interrupted halfway.
    RememberApplied(product.transactionID);
    if (id == remove_ads) {
        bought_removeads(true);
        // The saved flag alone would not remove a banner already on screen, so it is hidden here.
        if (AdsAdapter::Instance) {
            AdsAdapter::Instance->HideBanner();
        }
    } else {
        ApplyBuyItem();
    }
}

// Grants 3 of each of the 10 kinds, 30 toys in all. Toy ids start at 1, hence the inclusive upper
// bound.
void IAPManager::ApplyBuyItem() {
    // Through the toy screens' own path, so the menu's collection and the current gate's counter
    // show the new amounts at once.
    for (int idToy = 1; idToy <= kToyKinds; ++idToy) {
        AddToys(idToy, kToysPerKind);
    }
    if (CanvasController::instance) {
        CanvasController::instance->Notify(kToysNotice);
    }
    Log::Info(std::string("IAPManager: ") + kToysNotice);
}

// Nothing was granted or recorded for a failed purchase, so there is nothing to undo and the
// reason is only logged.
void IAPManager::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason failureReason) {
    Log::Error(product.definition.id + " failed because " + sdk::PurchaseFailureReasonName(failureReason));
}

// --- IAPButton -------------------------------------------------------------------------------

void IAPButton::Start() {
    // The shop wires itself to the Button on the same object; without one, an error is logged and
    // the component stays idle.
    if (Button* button = gameObject().GetComponent<Button>()) {
        Ref<IAPButton> self(this);
        button->onClick.AddListener([self] {
            if (self) {
                self->Purchase();
            }
        });
    } else {
        Log::Error("IAPButton on '" + gameObject().name() + "' has no button to listen to", this);
    }
}

// Only starts the purchase; success or failure reaches the manager through the store's events. A
// missing manager, an unknown name and an id absent from the build all end in the same logged
// error.
void IAPButton::Purchase() {
    const std::string id = IAPManager::instance ? IAPManager::instance->ProductIdOf(product) : std::string();
    if (id.empty()) {
        Log::Error("IAPButton on '" + gameObject().name() + "': no product '" + product + "' to buy", this);
        return;
    }
    sdk::SdkSystem::Current().store().InitiatePurchase(id);
}

// IAPManager registers no fields because its ids come from the build settings, not from the level.
void RegisterIAPManager() {
    TypeRegistry::Register<IAPManager, Behaviour>("IAPManager", [](auto&) {});
    TypeRegistry::Register<IAPButton, Behaviour>(
        "IAPButton", [](auto& type) { type.Field("product", &IAPButton::product); });
}

}  // namespace tollip::game
