#pragma once
// The ad-mediation SDK as the game sees it: start-up, a banner, interstitials and rewarded
// videos, with every outcome reported through the signals in `events`. Results of loads and
// shows arrive later, through the main-thread callback queue, never inside the call that
// started them.
//
// AdMediationSdk is the interface (tests may install a recording one); SimulatedAdMediation is
// the network this build talks to, steered by an AdProfile.

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdProfile.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/Signal.h"

namespace tollip::sdk {

class CallbackQueue;

struct AdError {
    int code = 0;
    std::string description;
};

// What the network reports for one paid impression.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;  // in US dollars; absent when the network gave none
};

struct RewardPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

enum class BannerSize { kStandard };
enum class BannerPosition { kBottom, kTop };

struct AdMediationEvents {
    Signal<> initializationCompleted;

    Signal<> bannerLoaded;
    Signal<AdError> bannerLoadFailed;
    Signal<> bannerClicked;
    Signal<> bannerScreenPresented;
    Signal<> bannerScreenDismissed;
    Signal<> bannerLeftApplication;

    Signal<> interstitialReady;
    Signal<AdError> interstitialLoadFailed;
    Signal<> interstitialShowSucceeded;
    Signal<AdError> interstitialShowFailed;
    Signal<> interstitialClicked;
    Signal<> interstitialOpened;
    Signal<> interstitialClosed;

    Signal<> rewardedVideoOpened;
    Signal<> rewardedVideoClosed;
    Signal<bool> rewardedVideoAvailabilityChanged;
    Signal<> rewardedVideoStarted;
    Signal<> rewardedVideoEnded;
    Signal<RewardPlacement> rewardedVideoRewarded;
    Signal<AdError> rewardedVideoShowFailed;
    Signal<RewardPlacement> rewardedVideoClicked;

    // With the data when the network sent some.
    Signal<std::optional<ImpressionData>> impressionSuccess;
    Signal<ImpressionData> impressionDataReady;
};

class AdMediationSdk {
  public:
    virtual ~AdMediationSdk() = default;

    // The version of the SDK's engine plug-in.
    static const char* PluginVersion();

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    // The data-protection consent answer; passed before Init.
    virtual void SetConsent(bool consent) = 0;
    // The device's advertiser id: personal data, never to be logged in the clear.
    virtual std::string AdvertiserId() const = 0;
    virtual void ValidateIntegration() = 0;
    // Starts the SDK; initializationCompleted follows. An empty key fails to start.
    virtual void Init(const std::string& appKey) = 0;
    virtual bool initialized() const = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    AdMediationEvents events;
};

class SimulatedAdMediation final : public AdMediationSdk {
  public:
    SimulatedAdMediation(CallbackQueue& queue, AdScreen& screen, AdProfile profile);

    void SetMetaData(const std::string& key, const std::string& value) override;
    void ShouldTrackNetworkState(bool track) override;
    void SetClientSideCallbacks(bool enabled) override;
    void SetConsent(bool consent) override;
    std::string AdvertiserId() const override;
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    bool initialized() const override { return initialized_; }

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo() override;

    void OnApplicationPause(bool paused) override;

    // --- steering, for the command line, scripts and tests ------------------------------------
    void SetProfile(AdProfile profile) { profile_ = profile; }
    AdProfile profile() const { return profile_; }
    // Revenue reported with each impression; null reports an impression without revenue.
    void SetImpressionRevenue(std::optional<double> revenue) { revenue_ = revenue; }

    // What the game asked of the SDK, in order ("Init", "SetConsent(false)", "ShowInterstitial", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    bool WasCalled(const std::string& call) const;
    std::optional<bool> consent() const { return consent_; }
    bool bannerVisible() const { return bannerVisible_; }

  private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    void BeginRewardedLoad();
    void PostImpression(AdFormat format);

    CallbackQueue& queue_;
    AdScreen& screen_;
    AdProfile profile_;
    std::optional<double> revenue_ = 0.0125;
    std::vector<std::string> calls_;
    std::optional<bool> consent_;
    bool initialized_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    bool paused_ = false;
};

}  // namespace tollip::sdk
