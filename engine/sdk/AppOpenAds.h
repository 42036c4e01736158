#pragma once
// The app-open ad SDK: loads one full-screen ad for a unit id, hands it back as a handle the
// game shows when the application returns to the foreground, and reports the application's
// changes of state. Load results and every handler of a shown ad arrive through the main-thread
// callback queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdProfile.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/Signal.h"

namespace tollip::sdk {

class CallbackQueue;

enum class AppState { Background, Foreground };
const char* AppStateName(AppState state);

enum class ScreenOrientation { kPortrait, kLandscape };

// What one paid impression earned.
struct AdValue {
    std::string currencyCode;
    long long valueMicros = 0;
};

// One loaded app-open ad. The game sets the handlers before Show.
class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;

    std::function<void()> OnAdDidDismissFullScreenContent;
    std::function<void(const AdError&)> OnAdFailedToPresentFullScreenContent;
    std::function<void()> OnAdDidPresentFullScreenContent;
    std::function<void()> OnAdDidRecordImpression;
    std::function<void(const AdValue&)> OnAdPaid;

    virtual void Show() = 0;
    // Lets the ad go; a destroyed ad can no longer be shown and calls no handler.
    virtual void Destroy() = 0;
};

using AppOpenLoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

class AppOpenAdSdk {
  public:
    virtual ~AppOpenAdSdk() = default;

    // Loads an ad; the callback receives the ad, or no ad and the error.
    virtual void Load(const std::string& adUnitId, ScreenOrientation orientation,
                      AppOpenLoadCallback callback) = 0;

    // The application's changes of state, delivered on the main thread.
    Signal<AppState> appStateChanged;
};

class SimulatedAppOpenAds final : public AppOpenAdSdk {
  public:
    SimulatedAppOpenAds(CallbackQueue& queue, AdScreen& screen, AdProfile profile);
    ~SimulatedAppOpenAds() override;

    void Load(const std::string& adUnitId, ScreenOrientation orientation,
              AppOpenLoadCallback callback) override;

    // Called by the SDK system when the application goes to the background or returns.
    void NotifyApplicationPaused(bool paused);

    void SetProfile(AdProfile profile) { profile_ = profile; }
    int loadCount() const { return loadCount_; }
    int shownCount() const { return shownCount_; }
    const std::string& lastAdUnitId() const { return lastAdUnitId_; }

  private:
    class Ad;
    friend class Ad;

    CallbackQueue& queue_;
    AdScreen& screen_;
    AdProfile profile_;
    // Shared with the ads it loaded, which outlive nothing but must not call into a gone SDK.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int loadCount_ = 0;
    int shownCount_ = 0;
    std::string lastAdUnitId_;
};

}  // namespace tollip::sdk
