#pragma once
// The ads facade, the one door through which the game asks for ads and reports analytics.
//
//   AdsAdapter        interstitial gates, ad counting, analytics events, the idle timer, the
//                     start of the mediation adapter once consent is answered
//   AppOpenAdManager  the app-open ad shown whenever the application returns to the foreground
//   TestAds           buttons of the ads test scene
//
// Interstitials pass only from mission 12 on, without remove-ads, and 7 s of game time after the
// last one that passed; every passed request is counted whether or not an ad was on screen.
// Rewarded videos are not gated; they are counted after the caller's reward has been granted.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/services/KIVMediation.h"

namespace tollip::sdk {
class AppOpenAd;
}

namespace tollip::game {

class PopupGDPR;

class AdsAdapter : public Behaviour {
  public:
    // The placement of a request: why the ad is asked for. Its name goes into the event names.
    enum class where {
        no_touch = 0,
        pick_up_item = 1,
        pick_up_x1_toy = 2,
        pickup_x3_toy = 3,
        buy_bonus_toy = 4,
        player_dead = 5,
        replay = 6,
        hint = 7,
        spin_lucky = 8,
        daily_reward = 9,
        only_today = 10,
        trigger_mission = 11,
        shop_mission = 12,
        machine_craft = 13,
        octopus_fishing = 14,
        complete_octopus_fishing = 15,
        falling_elevator = 16,
        open_door = 17,
    };
    static std::string NameOf(where placement);

    // The idle time after which an interstitial is asked for, at a mission level.
    static float IdleLimitFor(int level);

    static inline Ref<AdsAdapter> Instance;

    // Editor-set: the resource path of the consent canvas's object template, as
    // "GDPR/Canvas_GDPR" for content/resources/GDPR/Canvas_GDPR.json.
    std::string canvas_GDPR;

    int adscount() const;
    void set_adscount(int count) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowInterstitial(int level, where placement);
    // Exactly one action runs for a request that ends; `onComplete` (which may be empty) before
    // the ad is counted.
    void ShowRewardedVideo(Action onComplete, Action onFail, int level, where placement);
    void ShowBanner();
    void HideBanner();

    // One event with one string parameter to both the attribution and the analytics SDK. Never
    // fails towards the caller: an SDK error goes to the error log.
    static void LogAFAndFB(const std::string& eventName, const std::string& key, const std::string& value);

    void Init();

    KIVMediation_Adapter* mediationAdapter() const { return adapter.get(); }
    float noTouchDuration() const { return no_touch_duration; }

  private:
    // Null (and logged) when the template cannot be made or holds no consent popup.
    PopupGDPR* InstantiateConsentPopup();
    static void CountAd(int level, where placement, const char* kind);
    static void StartMediation(const Ref<KIVMediation_Adapter>& adapter);

    Ref<KIVMediation_Adapter> adapter;
    float no_touch_duration = 0.0f;
    float show_inter_at = 0.0f;
    const float ads_rate = 7.0f;
    int appStateSubscription_ = 0;
};

// A plain object, made on first use of Instance(), living for the whole run.
class AppOpenAdManager {
  public:
    static AppOpenAdManager& Instance();

    // The app-open ad unit id: a build setting, empty when the build does not supply it.
    const std::string AD_UNIT_ID;

    bool IsAdAvailable() const { return ad != nullptr; }
    void LoadAd();
    void ShowAdIfAvailable();

    // Drops the loaded ad and every load in flight; for a run that starts over (tests).
    void Reset();

  private:
    AppOpenAdManager();

    std::shared_ptr<sdk::AppOpenAd> ad;
    bool isShowingAd = false;
    // Loads started before a Reset report to nobody.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

class TestAds : public Behaviour {
  public:
    void Start() override;
    void ShowInter();
    void ShowVideo();

  private:
    Coroutine IEShowBanner();
};

}  // namespace tollip::game
