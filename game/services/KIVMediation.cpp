/*
 * Drives one mediation SDK for banners, interstitials and rewarded videos. Setup attaches the
 * event handlers and starts the SDK, whose completion event requests the first banner and
 * interstitial; after that a failed load schedules a delayed retry, and an interstitial that
 * closes or fails to show requests the next one. A rewarded request parks its two actions in the
 * object, and later SDK events run one and drop the other. Impressions that carry data are passed
 * on to analytics and attribution. The handlers capture a raw this, so OnDestroy has to detach
 * them from a live SDK.
 */
#include "game/services/KIVMediation.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/BuildSettings.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdks.h"

namespace tollip::game {
namespace {

// A missing setting becomes an empty string, so construction goes on; Setup later tests appKey for
// this before it starts the SDK.
std::string RequiredSetting(std::string_view key) {
    std::string error;
    if (std::optional<std::string> value = BuildSettings::Get(key, &error)) {
        return *value;
    }
    Log::Error("KIVMediation: " + error);
    return std::string();
}

std::string DescribeError(const sdk::AdError& error) {
    return "code " + std::to_string(error.code) + ", " + error.description;
}

}  // namespace

// Hands out the stored delay and doubles it for the next call, with a cap. Failures in a row wait
// 1, 2, 4, 8, 16, 32, 60, 60 seconds: after 32 the doubled 64 is cut to 60.
double LoadRetry::NextDelay() {
    const double delay = nextDelay_;
    nextDelay_ = std::min(kLongestDelaySeconds, nextDelay_ * 2.0);
    return delay;
}

std::string MaskAdvertiserId(const std::string& advertiserId) {
    // FNV-1a: enough to tell two devices apart in a log, useless for finding the id.
    uint64_t hash = 1469598103934665603ull;
    // Reading the bytes as unsigned keeps values above 127 from being sign-extended into the upper
    // bits of the hash, so the digest does not depend on whether char is signed.
    for (const unsigned char c : advertiserId) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    // The mark, 16 hex digits and the terminator take 18 bytes, so 24 is enough.
    char text[24];
    std::snprintf(text, sizeof(text), "#%016llx", static_cast<unsigned long long>(hash));
    return text;
}

KIVMediation_IS_Adapter::KIVMediation_IS_Adapter()
    : appKey(RequiredSetting(build_setting::kMediationAppKey)),
      networkName(RequiredSetting(build_setting::kMediationNetworkName)) {}

void KIVMediation_IS_Adapter::Setup(bool isInterBackupForReward) {
    sdk_ = &sdk::SdkSystem::Current().mediation();
    sdk_->SetMetaData("is_child_directed", "false");
    sdk_->ShouldTrackNetworkState(true);
    this->isInterBackupForReward = isInterBackupForReward;
    sdk_->SetClientSideCallbacks(true);

    Log::Info("KIVMediation: advertiser id " + MaskAdvertiserId(sdk_->AdvertiserId()));
    sdk_->ValidateIntegration();
    Log::Info(std::string("KIVMediation: mediation plug-in version ") + sdk::AdMediationSdk::PluginVersion());

    Subscribe();
    // Without a key the ad handlers stay attached, but the completion handler below is never
    // added, so the first loads in OnInitializationCompleted do not happen.
    if (appKey.empty()) {
        Log::Error(
            "KIVMediation: no mediation app key in the build settings; the mediation SDK is not started");
        return;
    }
    sdk_->Init(appKey);
    const int id = sdk_->events.initializationCompleted.Subscribe([this] { OnInitializationCompleted(); });
    unsubscribers_.push_back([sdk = sdk_, id] { sdk->events.initializationCompleted.Unsubscribe(id); });
}

void KIVMediation_IS_Adapter::Subscribe() {
    sdk::AdMediationEvents& events = sdk_->events;
    // Attaches a handler and stores the matching detach step. That step holds a reference to a
    // signal reached through the SDK object, so it may run only while that SDK exists; OnDestroy
    // makes the check.
    const auto keep = [this](auto& signal, auto handler) {
        const int id = signal.Subscribe(std::move(handler));
        unsubscribers_.push_back([&signal, id] { signal.Unsubscribe(id); });
    };

    keep(events.bannerLoaded, [this] {
        bannerRetry_.Succeeded();
        banner_status = ads_status::loaded;
        Log::Info("KIVMediation: banner loaded");
    });
    // The retry has no limit on attempts: each failure schedules one more load, and bannerLoaded
    // resets the delay to its first value.
    keep(events.bannerLoadFailed, [this](const sdk::AdError& error) {
        banner_status = ads_status::load_failed;
        Log::Info("KIVMediation: banner load failed, " + DescribeError(error));
        RetryLater(bannerRetry_, &KIVMediation_IS_Adapter::LoadBanner, "banner");
    });
    keep(events.bannerClicked, [] { Log::Info("KIVMediation: banner clicked"); });
    keep(events.bannerScreenPresented, [this] { banner_status = ads_status::showing; });
    keep(events.bannerScreenDismissed, [this] { banner_status = ads_status::hide; });
    keep(events.bannerLeftApplication, [] { Log::Info("KIVMediation: banner left the application"); });

    keep(events.interstitialReady, [this] {
        interstitialRetry_.Succeeded();
        inter_status = ads_status::loaded;
        Log::Info("KIVMediation: interstitial ready");
    });
    keep(events.interstitialLoadFailed, [this](const sdk::AdError& error) {
        inter_status = ads_status::not_ready;
        Log::Info("KIVMediation: interstitial load failed, " + DescribeError(error));
        RetryLater(interstitialRetry_, &KIVMediation_IS_Adapter::LoadInterstitial, "interstitial");
    });
    // The caller's fail action matters here when the interstitial stood in for a rewarded video.
    // With no request stored, RunFailAndClear finds nothing to run.
    keep(events.interstitialShowFailed, [this](const sdk::AdError& error) {
        Log::Info("KIVMediation: interstitial show failed, " + DescribeError(error));
        LoadInterstitial();
        RunFailAndClear();
    });
    // Closing counts as earning the reward, which is how the interstitial backup of ShowRewardedAd
    // pays. An interstitial shown with no rewarded request stored runs no action.
    keep(events.interstitialClosed, [this] {
        Log::Info("KIVMediation: interstitial closed");
        LoadInterstitial();
        RunCompleteAndClear();
    });
    keep(events.interstitialShowSucceeded, [] { Log::Info("KIVMediation: interstitial show succeeded"); });
    keep(events.interstitialClicked, [] { Log::Info("KIVMediation: interstitial clicked"); });
    keep(events.interstitialOpened, [] { Log::Info("KIVMediation: interstitial opened"); });

    // Rewarded videos are only watched, not loaded: no method here requests one or retries, and
    // losing availability sets the status back to loading.
    keep(events.rewardedVideoAvailabilityChanged,
         [this](bool available) { reward_status = available ? ads_status::loaded : ads_status::loading; });
    // Completion hangs on this event and not on rewardedVideoClosed, which only logs, so it does
    // not matter which of the two arrives first.
    keep(events.rewardedVideoRewarded, [this](const sdk::RewardPlacement&) {
        Log::Info("KIVMediation: rewarded video rewarded");
        RunCompleteAndClear();
    });
    keep(events.rewardedVideoShowFailed, [this](const sdk::AdError& error) {
        Log::Info("KIVMediation: rewarded video show failed, " + DescribeError(error));
        RunFailAndClear();
    });
    keep(events.rewardedVideoOpened, [] { Log::Info("KIVMediation: rewarded video opened"); });
    keep(events.rewardedVideoClosed, [] { Log::Info("KIVMediation: rewarded video closed"); });
    keep(events.rewardedVideoStarted, [] { Log::Info("KIVMediation: rewarded video started"); });
    keep(events.rewardedVideoEnded, [] { Log::Info("KIVMediation: rewarded video ended"); });
    keep(events.rewardedVideoClicked,
         [](const sdk::RewardPlacement&) { Log::Info("KIVMediation: rewarded video clicked"); });

    keep(events.impressionSuccess, [this](const std::optional<sdk::ImpressionData>& data) {
        Log::Info("KIVMediation: impression");
        if (data) {
            OnImpression(*data);
        }
    });
    // Revenue is reported from impressionSuccess alone. Reporting here too would count an
    // impression twice when both events are raised for it.
    keep(events.impressionDataReady, [](const sdk::ImpressionData&) {});
}

void KIVMediation_IS_Adapter::OnInitializationCompleted() {
    Log::Info("KIVMediation: mediation SDK initialised");
    LoadBanner();
    // Set before the request, so a result that arrives during LoadInterstitial is not overwritten
    // with loading.
    inter_status = ads_status::loading;
    LoadInterstitial();
}

// sdk_ is null before Setup and after OnDestroy, and the call then does nothing.
void KIVMediation_IS_Adapter::LoadBanner() {
    if (sdk_ != nullptr) {
        sdk_->LoadBanner(sdk::BannerSize::kStandard, sdk::BannerPosition::kBottom);
    }
}

void KIVMediation_IS_Adapter::LoadInterstitial() {
    if (sdk_ != nullptr) {
        sdk_->LoadInterstitial();
    }
}

// Serves both formats: the member pointer picks the load to repeat, and retry is taken by
// reference so that the growth stays in the adapter's own field. A banner that fails three times
// in a row waits 1, 2 and 4 seconds, while the interstitial's delay stays where it was.
void KIVMediation_IS_Adapter::RetryLater(LoadRetry& retry, void (KIVMediation_IS_Adapter::*load)(),
                                         const char* what) {
    const double delay = retry.NextDelay();
    Log::Info("KIVMediation: next " + std::string(what) + " load in " + ShortestText(delay) + " s");
    StartCoroutine(IELoadAfter(delay, load));
}

Coroutine KIVMediation_IS_Adapter::IELoadAfter(double seconds, void (KIVMediation_IS_Adapter::*load)()) {
    // Real time: a paused game (time scale 0) must not stop the ads from coming back.
    co_await WaitForSecondsRealtime(seconds);
    (this->*load)();
}

// Nothing is queued: if no interstitial is ready, the call logs and returns, and neither stored
// action runs.
void KIVMediation_IS_Adapter::ShowInterstitial() {
    if (sdk_ != nullptr && sdk_->IsInterstitialReady()) {
        sdk_->ShowInterstitial();
        return;
    }
    Log::Info("KIVMediation: no interstitial ready");
}

// The actions are stored before any show call because the SDK's events look for them in the
// fields. A rewarded video is tried first, then an interstitial if Setup allowed the backup, and
// otherwise the fail action runs before this method returns. A second call while a request is
// pending overwrites its actions, and the earlier ones no longer run.
void KIVMediation_IS_Adapter::ShowRewardedAd(Action onVideoComplete, Action onVideoFail) {
    this->onVideoComplete = std::move(onVideoComplete);
    this->onVideoFail = std::move(onVideoFail);
    if (sdk_ != nullptr && sdk_->IsRewardedVideoAvailable()) {
        sdk_->ShowRewardedVideo();
        return;
    }
    if (isInterBackupForReward && sdk_ != nullptr && sdk_->IsInterstitialReady()) {
        ShowInterstitial();
        return;
    }
    RunFailAndClear();
}

void KIVMediation_IS_Adapter::ShowBanner() {
    if (sdk_ != nullptr) {
        sdk_->DisplayBanner();
    }
}

void KIVMediation_IS_Adapter::HideBanner() {
    if (sdk_ != nullptr) {
        sdk_->HideBanner();
    }
}

// The action is moved to a local before it runs, so a ShowRewardedAd made inside it can fill both
// fields and nothing here wipes them afterwards. Dropping onVideoFail as well means a later event
// for the same request finds nothing to run.
void KIVMediation_IS_Adapter::RunCompleteAndClear() {
    // Cleared before running: the action may start the next request.
    const Action complete = std::exchange(onVideoComplete, nullptr);
    onVideoFail = nullptr;
    if (complete) {
        complete();
    }
}

void KIVMediation_IS_Adapter::RunFailAndClear() {
    const Action fail = std::exchange(onVideoFail, nullptr);
    onVideoComplete = nullptr;
    if (fail) {
        fail();
    }
}

void KIVMediation_IS_Adapter::OnImpression(const sdk::ImpressionData& data) {
    // An impression without a revenue figure is still reported, with 0.
    const double revenue = data.revenue.value_or(0.0);
    sdk::SdkSystem& sdks = sdk::SdkSystem::Current();
    sdks.analytics().LogEvent("ad_impression", {
                                                   {"ad_platform", networkName},
                                                   {"ad_source", data.adNetwork},
                                                   {"ad_unit_name", data.adUnit},
                                                   {"ad_format", data.instanceName},
                                                   {"value", revenue},
                                                   {"currency", std::string("USD")},
                                               });
    // Attribution gets the same six values as the analytics event, but its parameters are text, so
    // the revenue goes through ShortestText there and stays a number in report.revenue.
    sdk::AdRevenueReport report;
    report.monetizationNetwork = networkName;
    report.mediationNetwork = sdk::MediationNetworkTypeFor(networkName);
    report.revenue = revenue;
    report.currency = "USD";
    report.additionalParameters = {
        {"ad_platform", networkName},     {"ad_source", data.adNetwork},    {"ad_unit_name", data.adUnit},
        {"ad_format", data.instanceName}, {"value", ShortestText(revenue)}, {"currency", "USD"},
    };
    sdks.attribution().LogAdRevenue(report);
}

void KIVMediation_IS_Adapter::OnApplicationPause(bool paused) {
    Log::Info(std::string("KIVMediation: application paused ") + (paused ? "true" : "false"));
    if (sdk_ != nullptr) {
        sdk_->OnApplicationPause(paused);
    }
}

void KIVMediation_IS_Adapter::OnDestroy() {
    // An SDK that has since been replaced took its subscriptions with it.
    sdk::SdkSystem* sdks = World::current().GetSystem<sdk::SdkSystem>();
    // The comparison is by address: the stored steps refer to signals of the SDK at sdk_, so they
    // run only if that is still the current one. Otherwise they are dropped without being run.
    if (sdks != nullptr && &sdks->mediation() == sdk_) {
        for (const auto& unsubscribe : unsubscribers_) {
            unsubscribe();
        }
    }
    unsubscribers_.clear();
    // From here on loads, shows and banner calls do nothing, and ShowRewardedAd goes straight to
    // its fail action.
    sdk_ = nullptr;
}

// The methods are registered once, on the abstract base; calls through these member pointers are
// virtual and reach the adapter's overrides. The base comes before the adapter that names it as
// its parent.
void RegisterKIVMediation() {
    TypeRegistry::RegisterEnum<ads_status>("ads_status");
    TypeRegistry::Register<KIVMediation_Adapter, Behaviour>("KIVMediation_Adapter", [](auto& type) {
        type.Method("Setup", &KIVMediation_Adapter::Setup);
        type.Method("ShowInterstitial", &KIVMediation_Adapter::ShowInterstitial);
        type.Method("ShowBanner", &KIVMediation_Adapter::ShowBanner);
        type.Method("HideBanner", &KIVMediation_Adapter::HideBanner);
    });
    TypeRegistry::Register<KIVMediation_IS_Adapter, KIVMediation_Adapter>("KIVMediation_IS_Adapter",
                                                                          [](auto&) {});
}

}  // namespace tollip::game
