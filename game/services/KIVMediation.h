#pragma once
// The KIVMediation package: the game's own layer over the ad-mediation SDK.
//
//   KIVMediation_Adapter     what the ads facade talks to
//   KIVMediation_IS_Adapter  the adapter for the mediation SDK this build ships with
//
// The adapter keeps a banner and an interstitial loaded from the end of the SDK's start-up on,
// and turns the SDK's events into the two actions of a rewarded request: exactly one of them
// runs for a request that ends, none for a rewarded video closed before its reward (its actions
// stay stored, so a late reward, or the next interstitial to close, still pays).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace tollip::sdk {
class AdMediationSdk;
struct AdError;
struct ImpressionData;
}  // namespace tollip::sdk

namespace tollip::game {

using Action = std::function<void()>;

enum class ads_status { loading = 0, loaded = 1, load_failed = 2, showing = 3, hide = 4, not_ready = 5 };

// The delay before the next attempt after a failed load: one second, doubling up to a minute,
// and back to one second after a load succeeds. A network that keeps failing is asked again
// slowly instead of at once, without limit.
class LoadRetry {
  public:
    static constexpr double kFirstDelaySeconds = 1.0;
    static constexpr double kLongestDelaySeconds = 60.0;

    // The delay to wait now; the next one grows.
    double NextDelay();
    void Succeeded() { nextDelay_ = kFirstDelaySeconds; }

  private:
    double nextDelay_ = kFirstDelaySeconds;
};

class KIVMediation_Adapter : public Behaviour {
  public:
    ads_status banner_status = ads_status::loading;
    ads_status inter_status = ads_status::loading;
    // 1 (loaded) while a rewarded video can be shown, 0 (loading) while not.
    ads_status reward_status = ads_status::loading;

    virtual void Setup(bool isInterBackupForReward) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedAd(Action onVideoComplete, Action onVideoFail) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

  protected:
    Action onVideoComplete;
    Action onVideoFail;
    bool isInterBackupForReward = false;
};

class KIVMediation_IS_Adapter : public KIVMediation_Adapter {
  public:
    KIVMediation_IS_Adapter();

    // The mediation app key and network name of this game: build settings, empty (with an
    // error in the log) when the build does not supply them.
    const std::string appKey;
    const std::string networkName;

    void Setup(bool isInterBackupForReward) override;
    void ShowInterstitial() override;
    void ShowRewardedAd(Action onVideoComplete, Action onVideoFail) override;
    void ShowBanner() override;
    void HideBanner() override;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void OnInitializationCompleted();
    void LoadBanner();
    void LoadInterstitial();
    void RetryLater(LoadRetry& retry, void (KIVMediation_IS_Adapter::*load)(), const char* what);
    Coroutine IELoadAfter(double seconds, void (KIVMediation_IS_Adapter::*load)());

    // Ends the pending rewarded request with one of its actions; the other is dropped with it.
    void RunCompleteAndClear();
    void RunFailAndClear();

    void OnImpression(const sdk::ImpressionData& data);

    sdk::AdMediationSdk* sdk_ = nullptr;
    LoadRetry bannerRetry_;
    LoadRetry interstitialRetry_;
    std::vector<std::function<void()>> unsubscribers_;
};

// The advertiser id as it may appear in a log: a short one-way digest, never the id itself.
std::string MaskAdvertiserId(const std::string& advertiserId);

}  // namespace tollip::game
