#pragma once
// The SDKs of one run, owned by the world's SdkSystem: ad mediation, app-open ads, analytics,
// attribution, cloud messaging, the in-app store and local notifications, their main-thread callback queue
// and the one full-screen ad slot.
//
// Each frame, before the behaviours' Update, the system drains the queue (delivering every SDK
// result that is due) and advances the ad on screen. Game code reaches the SDKs through
// SdkSystem::Current(); tests may replace any of them with a recording one.
//
// The ads profile and the data directory are options of the process, set from the command line
// before the world starts; each new world's SDKs begin with them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WorldSystem.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdProfile.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/CloudMessaging.h"
#include "engine/sdk/EventJournal.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/sdk/Store.h"

namespace tollip::sdk {

struct SdkOptions {
    AdProfile adsProfile = AdProfile::kFill;
    std::string
        dataDirectory;  // where events.jsonl and notifications.json go; empty keeps events in memory only

    static SdkOptions& Get();

    // `--ads PROFILE`: false (with the reason) for a name that is not a profile.
    static bool SetAdsProfile(std::string_view name, std::string* error = nullptr);
};

class SdkSystem final : public WorldSystem {
  public:
    SdkSystem();
    ~SdkSystem() override;

    // The system of the current world.
    static SdkSystem& Current();

    AdMediationSdk& mediation() const { return *mediation_; }
    AppOpenAdSdk& appOpen() const { return *appOpen_; }
    AnalyticsSdk& analytics() const { return *analytics_; }
    AttributionSdk& attribution() const { return *attribution_; }
    CloudMessagingSdk& messaging() const { return *messaging_; }
    StoreSdk& store() const { return *store_; }
    LocalNotificationSdk& notifications() const { return *notifications_; }

    // The simulated ones, when they are the ones installed; null after a replacement.
    SimulatedAdMediation* simulatedMediation() const;
    SimulatedAppOpenAds* simulatedAppOpen() const;
    SimulatedAnalytics* simulatedAnalytics() const;
    SimulatedAttribution* simulatedAttribution() const;
    SimulatedCloudMessaging* simulatedMessaging() const;
    SimulatedStore* simulatedStore() const;
    SimulatedLocalNotifications* simulatedNotifications() const;

    void SetMediation(std::unique_ptr<AdMediationSdk> sdk) { mediation_ = std::move(sdk); }
    void SetAppOpen(std::unique_ptr<AppOpenAdSdk> sdk) { appOpen_ = std::move(sdk); }
    void SetAnalytics(std::unique_ptr<AnalyticsSdk> sdk) { analytics_ = std::move(sdk); }
    void SetAttribution(std::unique_ptr<AttributionSdk> sdk) { attribution_ = std::move(sdk); }
    void SetMessaging(std::unique_ptr<CloudMessagingSdk> sdk) { messaging_ = std::move(sdk); }
    void SetStore(std::unique_ptr<StoreSdk> sdk) { store_ = std::move(sdk); }
    void SetNotifications(std::unique_ptr<LocalNotificationSdk> sdk) { notifications_ = std::move(sdk); }

    // `ads STATE`: changes how the simulated ad networks behave from now on. False (with the
    // reason) for an unknown state.
    bool SetAdsState(std::string_view state, std::string* error = nullptr);
    // `store OUTCOME`: how the simulated store answers the purchases that follow.
    bool SetStoreOutcome(std::string_view outcome, std::string* error = nullptr);

    CallbackQueue& queue() { return queue_; }
    AdScreen& adScreen() { return adScreen_; }
    EventJournal& journal() { return journal_; }

    void OnInput() override;
    void OnApplicationPause(bool paused) override;

  private:
    // Declared first: the SDKs below hold references to these.
    CallbackQueue queue_;
    AdScreen adScreen_;
    EventJournal journal_;
    std::unique_ptr<AdMediationSdk> mediation_;
    std::unique_ptr<AppOpenAdSdk> appOpen_;
    std::unique_ptr<AnalyticsSdk> analytics_;
    std::unique_ptr<AttributionSdk> attribution_;
    std::unique_ptr<CloudMessagingSdk> messaging_;
    std::unique_ptr<StoreSdk> store_;
    std::unique_ptr<LocalNotificationSdk> notifications_;
};

}  // namespace tollip::sdk
