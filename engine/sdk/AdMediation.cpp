/*
 * Plays the part of an ad network by recording each request and posting its outcome to the
 * callback queue. Loads finish after a delay set by the profile and raise a ready flag; a show
 * consumes that flag, takes the shared AdScreen and reports opening, impression and closing
 * through later callbacks. Rewarded videos load by themselves after start-up and again after each
 * close, while banners and interstitials wait for a request. The posted callbacks hold a pointer
 * to this object, so it must outlive them, as the queue and the screen must outlive it.
 */
#include "engine/sdk/AdMediation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdk/CallbackQueue.h"

namespace tollip::sdk {
namespace {

constexpr double kStartSeconds = 0.2;
// A network without fill looks again now and then, as real ones do for rewarded videos.
constexpr double kRewardedRetrySeconds = 5.0;

const AdError kNoFill{509, "No ads to show"};
const AdError kShowFailed{520, "Ad failed to show"};
const AdError kNotReady{510, "Show called while no ad is ready"};
const AdError kScreenBusy{511, "Another ad is on screen"};

}  // namespace

const char* AdMediationSdk::PluginVersion() {
    return "7.5.0-sim";
}

SimulatedAdMediation::SimulatedAdMediation(CallbackQueue& queue, AdScreen& screen, AdProfile profile)
    : queue_(queue), screen_(screen), profile_(profile) {}

// Compares the whole recorded text, arguments included: "SetConsent(false)" matches, "SetConsent"
// does not.
bool SimulatedAdMediation::WasCalled(const std::string& call) const {
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

void SimulatedAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    Record("SetMetaData(" + key + "=" + value + ")");
}

void SimulatedAdMediation::ShouldTrackNetworkState(bool track) {
    Record(track ? "ShouldTrackNetworkState(true)" : "ShouldTrackNetworkState(false)");
}

void SimulatedAdMediation::SetClientSideCallbacks(bool enabled) {
    Record(enabled ? "SetClientSideCallbacks(true)" : "SetClientSideCallbacks(false)");
}

// The answer is kept for consent() and has no effect on loads or shows here.
void SimulatedAdMediation::SetConsent(bool consent) {
    consent_ = consent;
    Record(consent ? "SetConsent(true)" : "SetConsent(false)");
    Log::Info(std::string("mediation: consent ") + (consent ? "given" : "refused"));
}

std::string SimulatedAdMediation::AdvertiserId() const {
    return "5f1c7a52-3c1e-4e8a-9d2b-7b1e2f0a9c41";
}

void SimulatedAdMediation::ValidateIntegration() {
    Record("ValidateIntegration");
    Log::Info("mediation: integration validated (simulated network)");
}

// The call is recorded before the checks, so calls() also lists attempts that did not start
// anything.
void SimulatedAdMediation::Init(const std::string& appKey) {
    Record("Init");
    if (appKey.empty()) {
        Log::Error("mediation: Init with an empty app key; the SDK does not start");
        return;
    }
    if (initialized_) {
        Log::Warning("mediation: Init while already started; ignored");
        return;
    }
    queue_.Post(kStartSeconds, [this] {
        // Set before the signal, so a handler already sees initialized() as true and its requests
        // can succeed.
        initialized_ = true;
        events.initializationCompleted.Emit();
        BeginRewardedLoad();
    });
}

void SimulatedAdMediation::LoadBanner(BannerSize, BannerPosition) {
    Record("LoadBanner");
    // The delay comes from the profile at the time of the call, but start-up and fill are checked
    // when it ends. A request made before start-up finishes can therefore still succeed.
    queue_.Post(AdLoadSeconds(profile_), [this] {
        if (!initialized_ || profile_ == AdProfile::kNoFill) {
            bannerLoaded_ = false;
            events.bannerLoadFailed.Emit(kNoFill);
            return;
        }
        bannerLoaded_ = true;
        events.bannerLoaded.Emit();
    });
}

void SimulatedAdMediation::DisplayBanner() {
    Record("DisplayBanner");
    // Does nothing visible before a load has succeeded, and a later load does not show the banner
    // by itself; call this again from bannerLoaded.
    bannerVisible_ = bannerLoaded_;
}

void SimulatedAdMediation::HideBanner() {
    Record("HideBanner");
    bannerVisible_ = false;
}

void SimulatedAdMediation::LoadInterstitial() {
    Record("LoadInterstitial");
    // At most one interstitial is loading or waiting; a repeated request gets no event of its own.
    if (interstitialLoading_ || interstitialReady_) {
        return;
    }
    interstitialLoading_ = true;
    queue_.Post(AdLoadSeconds(profile_), [this] {
        // Cleared before the signals, so a failure handler may ask for another load at once.
        interstitialLoading_ = false;
        if (!initialized_ || profile_ == AdProfile::kNoFill) {
            events.interstitialLoadFailed.Emit(kNoFill);
            return;
        }
        interstitialReady_ = true;
        events.interstitialReady.Emit();
    });
}

void SimulatedAdMediation::ShowInterstitial() {
    Record("ShowInterstitial");
    if (!interstitialReady_) {
        queue_.Post(0.0, [this] { events.interstitialShowFailed.Emit(kNotReady); });
        return;
    }
    if (profile_ == AdProfile::kFail || screen_.showing()) {
        // A busy screen takes precedence over the failing profile. Either way the loaded ad is
        // used up, and a new LoadInterstitial is needed before the next show.
        const AdError error = screen_.showing() ? kScreenBusy : kShowFailed;
        interstitialReady_ = false;
        queue_.Post(0.0, [this, error] { events.interstitialShowFailed.Emit(error); });
        return;
    }
    interstitialReady_ = false;
    // Begin's result can be ignored because showing() was tested above. The inner post keeps the
    // closing signal out of AdScreen's own call.
    screen_.Begin(AdFormat::kInterstitial, queue_.now(),
                  [this](bool) { queue_.Post(0.0, [this] { events.interstitialClosed.Emit(); }); });
    queue_.Post(0.0, [this] {
        events.interstitialOpened.Emit();
        events.interstitialShowSucceeded.Emit();
    });
    PostImpression(AdFormat::kInterstitial);
}

void SimulatedAdMediation::ShowRewardedVideo() {
    Record("ShowRewardedVideo");
    if (!rewardedAvailable_ || profile_ == AdProfile::kFail || screen_.showing()) {
        // Checked in order: no ad, busy screen, failing profile. Unlike an interstitial, a loaded
        // video stays available after a failed show.
        const AdError error = !rewardedAvailable_ ? kNotReady : screen_.showing() ? kScreenBusy : kShowFailed;
        queue_.Post(0.0, [this, error] { events.rewardedVideoShowFailed.Emit(error); });
        return;
    }
    rewardedAvailable_ = false;
    queue_.Post(0.0, [this] { events.rewardedVideoAvailabilityChanged.Emit(false); });
    screen_.Begin(AdFormat::kRewardedVideo, queue_.now(), [this](bool closedEarly) {
        queue_.Post(0.0, [this, closedEarly] {
            // Only a video that ran its full time gives the reward, and it does so before the
            // closed signal. Closing early skips both the end and the reward, yet the next load
            // starts in either case.
            if (!closedEarly) {
                events.rewardedVideoEnded.Emit();
                events.rewardedVideoRewarded.Emit(RewardPlacement{"DefaultRewardedVideo", "Virtual Item", 1});
            }
            events.rewardedVideoClosed.Emit();
            BeginRewardedLoad();
        });
    });
    queue_.Post(0.0, [this] {
        events.rewardedVideoOpened.Emit();
        events.rewardedVideoStarted.Emit();
    });
    PostImpression(AdFormat::kRewardedVideo);
}

void SimulatedAdMediation::OnApplicationPause(bool paused) {
    paused_ = paused;
    Record(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
}

// Called after start-up, after a close and by its own retry; the two flags keep these from running
// loads side by side.
void SimulatedAdMediation::BeginRewardedLoad() {
    if (rewardedLoading_ || rewardedAvailable_) {
        return;
    }
    rewardedLoading_ = true;
    queue_.Post(AdLoadSeconds(profile_), [this] {
        rewardedLoading_ = false;
        if (profile_ == AdProfile::kNoFill) {
            // An unfilled load emits no signal. The retry reads the profile afresh, so switching
            // away from kNoFill brings a video without any further call.
            queue_.Post(kRewardedRetrySeconds, [this] { BeginRewardedLoad(); });
            return;
        }
        rewardedAvailable_ = true;
        events.rewardedVideoAvailabilityChanged.Emit(true);
    });
}

void SimulatedAdMediation::PostImpression(AdFormat format) {
    ImpressionData data;
    data.adNetwork = "simulated_network";
    data.adUnit = AdFormatName(format);
    data.instanceName = "Default";
    // Copied when the show starts, so changing the revenue afterwards affects later impressions
    // only.
    data.revenue = revenue_;
    queue_.Post(0.0, [this, data] {
        events.impressionSuccess.Emit(data);
        events.impressionDataReady.Emit(data);
    });
}

}  // namespace tollip::sdk
