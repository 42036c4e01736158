/*
 * Runs the purchase manager against a simulated store, from the outcome of a payment to what the
 * player ends up owning. MakeManager() comes before any purchase, because the manager is what
 * turns a completed one into toys or removed ads. Buy() then scripts an outcome, starts the
 * purchase and lets simulated time pass, so the results can be read as soon as it returns. Those
 * results live in PlayerPrefs, which is why a test can empty the player's holdings and keep the
 * same manager. The later tests follow the removed ads into the ads adapter, and restore purchases
 * from a journal left by an earlier run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "game/core/PrefsData.h"
#include "game/missions/IAPManager.h"
#include "game/services/AdsAdapter.h"
#include "tests/game/services/ServicesFixture.h"

namespace tollip::game {
namespace {

using sdk::StoreOutcome;

// Toy ids start at 1, so element 0 holds toy 1. The vector has kToyKinds elements, which lets a
// test compare all kinds at once with a vector filled with one number.
std::vector<int> ToyCounts() {
    std::vector<int> counts;
    for (int id = 1; id <= IAPManager::kToyKinds; ++id) {
        counts.push_back(PrefsData::GetAmountToys(id));
    }
    return counts;
}

class Purchases : public testing::ServicesTest {
  protected:
    sdk::SimulatedStore& store() { return *sdks().simulatedStore(); }
    IAPManager* MakeManager() {
        IAPManager* manager = GameObject::Create("shop")->AddComponent<IAPManager>();
        world_.Seconds(0.5f);  // the store opens
        return manager;
    }
    void Buy(const std::string& productId, StoreOutcome outcome) {
        // The outcome has to be set before the purchase starts, and the wait afterwards gives the
        // simulated payment time to reach the manager.
        store().SetOutcome(outcome);
        store().InitiatePurchase(productId);
        world_.Seconds(1.5f);
    }
};

TEST_F(Purchases, TheToyBundlePaysThreeOfEveryToyOncePerTransaction) {
    // The outcomes are played in order, and each is the total held of every toy kind after the
    // last of them, not the amount per purchase.
    struct Case {
        const char* name;
        std::vector<StoreOutcome> purchases;
        int each;
    };
    // Two purchases are two transactions and pay 3 + 3 = 6, while kTwice delivers a single
    // transaction two times and must still pay 3.
    const std::vector<Case> cases = {
        {"one purchase", {StoreOutcome::kComplete}, 3},
        {"two purchases", {StoreOutcome::kComplete, StoreOutcome::kComplete}, 6},
        {"one purchase delivered twice", {StoreOutcome::kTwice}, 3},
        {"a cancel, then a purchase", {StoreOutcome::kCancel, StoreOutcome::kComplete}, 3},
        {"a declined payment", {StoreOutcome::kFail}, 0},
    };
    MakeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all rows, so the stored toys and transactions are emptied here.
        // Without this the second row would start with the 3 toys of the first and end at 9
        // instead of 6.
        PlayerPrefs::UseInMemory();
        for (const StoreOutcome outcome : c.purchases) {
            Buy("test.buyitem3", outcome);
        }
        EXPECT_EQ(ToyCounts(), std::vector<int>(IAPManager::kToyKinds, c.each));
        EXPECT_FALSE(IAPManager::bought_removeads());
    }
    EXPECT_TRUE(world_.HasLog("test.buyitem3 failed because UserCancelled"));
    EXPECT_TRUE(world_.HasLog("test.buyitem3 failed because PaymentDeclined"));
}

TEST_F(Purchases, AProductWeDoNotSellChangesNothing) {
    IAPManager* manager = MakeManager();
    Buy("com.other.game.coins", StoreOutcome::kComplete);
    // These calls go round the store, which refuses the product by itself, and so check that the
    // manager also ignores products it does not know.
    manager->OnPurchaseComplete({{"com.other.game.coins", sdk::ProductType::kConsumable}, "GPA.1"});
    manager->OnPurchaseComplete({{"", sdk::ProductType::kConsumable}, "GPA.2"});
    EXPECT_EQ(ToyCounts(), std::vector<int>(IAPManager::kToyKinds, 0));
    EXPECT_FALSE(IAPManager::bought_removeads());
    // The key must not exist at all: a purchase that pays nothing is not recorded as a handled
    // transaction either.
    EXPECT_EQ(PlayerPrefs::store().Find("iap_transactions"), nullptr);
    EXPECT_TRUE(world_.HasLog("com.other.game.coins failed because ProductUnavailable"));
}

TEST_F(Purchases, RemovedAdsStopInterstitialsWhileRewardedVideosGoOn) {
    testing::ScriptedMediation& mediation = Script();
    PlayerPrefs::SetInt("rate_gdpr", 1);
    StartAnalytics();
    GameObject* holder = GameObject::Create("AdsAdapter", &GameObject::Create("Ads")->transform());
    AdsAdapter* facade = holder->AddComponent<AdsAdapter>();
    // Emitted after the adapter has been added, so that the adapter is there to hear it.
    mediation.events.initializationCompleted.Emit();
    // Both kinds of ad stay ready throughout, so an interstitial that fails to appear after the
    // purchase cannot be put down to a lack of ads.
    mediation.interstitialReady = true;
    mediation.rewardedAvailable = true;
    PlayerPrefs::SetInt("cur_mission", 12);
    MakeManager();

    world_.Seconds(8.0f);
    facade->ShowInterstitial(12, AdsAdapter::where::pick_up_item);
    Buy("test.remove.ads", StoreOutcome::kComplete);
    // The same 8 seconds pass before both interstitial calls, so the time between ads does not
    // explain why the second one is not shown.
    world_.Seconds(8.0f);
    facade->ShowInterstitial(12, AdsAdapter::where::pick_up_item);
    bool rewarded = false;
    facade->ShowRewardedVideo([&] { rewarded = true; }, nullptr, 12, AdsAdapter::where::hint);
    mediation.events.rewardedVideoRewarded.Emit({});

    EXPECT_TRUE(IAPManager::bought_removeads());
    EXPECT_EQ(mediation.Count("ShowInterstitial"), 1);
    EXPECT_EQ(mediation.Count("HideBanner"), 1);
    EXPECT_TRUE(rewarded);
    int interstitialEvents = 0;
    for (const std::string& name : Events("analytics")) {
        // The comparison adds 1 or 0. A total of 1 means that the call made after the purchase is
        // not reported as a shown ad.
        interstitialEvents += name == "level 12 int at pick_up_item";
    }
    EXPECT_EQ(interstitialEvents, 1);
    EXPECT_EQ(Events("analytics").back(), "ads_count 2 at level 12 at hint");
}

TEST_F(Purchases, ANewInstallationGetsItsRemovedAdsBackButNotItsToys) {
    const std::filesystem::path account = contentDir() / "account";
    std::filesystem::create_directories(account);
    // Stands for the journal of an earlier run. The line between the two purchases is not JSON,
    // and reading must carry on past it to reach the second purchase.
    std::ofstream(account / "events.jsonl")
        << R"({"sdk":"store","name":"purchase","params":{"product":"test.remove.ads","transaction":"GPA.7","type":"non_consumable"}})"
        << "\nnot an event\n"
        << R"({"sdk":"store","name":"purchase","params":{"product":"test.buyitem3","transaction":"GPA.8","type":"consumable"}})"
        << "\n";
    // Set before the manager is made, because the manager restores from this directory while the
    // store opens.
    sdks().journal().SetDirectory(account.string());

    MakeManager();
    EXPECT_TRUE(IAPManager::bought_removeads());
    EXPECT_EQ(ToyCounts(), std::vector<int>(IAPManager::kToyKinds, 0));
    // Only the non-consumable purchase is restored and recorded. GPA.8 bought consumable toys, so
    // it neither pays again nor enters the list.
    EXPECT_EQ(PlayerPrefs::GetString("iap_transactions", ""), "GPA.7");

    // A purchase of this run is journalled beside them, under a transaction of its own.
    Buy("test.buyitem3", StoreOutcome::kComplete);
    EXPECT_EQ(ToyCounts(), std::vector<int>(IAPManager::kToyKinds, 3));
    const std::vector<sdk::JournalEvent> earlier = sdks().journal().ReadEarlier("store");
    EXPECT_EQ(earlier.size(), 2u) << "this run's own purchase is not an earlier one";
}

}  // namespace
}  // namespace tollip::game
