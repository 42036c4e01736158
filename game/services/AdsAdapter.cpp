/*
 * Routes the game's ad requests to a mediation adapter, and counts and reports those that pass.
 * Awake claims the single Instance and, through Init, either sets the adapter up at once from a
 * stored consent answer or leaves that to the popup's callback; Start then loads the app-open ad
 * and subscribes to application state changes. Update feeds an idle timer into ShowInterstitial,
 * the same gated path other callers use, and CountAd turns a passed request into a stored total
 * and events. AppOpenAdManager works beside the mediation adapter, loading its own ad and asking
 * for another after each showing.
 */
#include "game/services/AdsAdapter.h"

#include <array>
#include <exception>
#include <map>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/meta/EnumNames.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/BuildSettings.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/Sdks.h"
#include "game/core/MissionBase.h"
#include "game/core/PrefsData.h"
#include "game/services/AdPanel.h"
#include "game/services/PopupGDPR.h"

namespace tollip::game {
namespace {

using where = AdsAdapter::where;

constexpr const char* kMediationStarts = "KIVMediation SDK starts";

#ifdef TOLLIP_RELEASE
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// Fills "{0}", "{1}", "{2}" in order.
std::string Format(std::string pattern, std::initializer_list<std::string> values) {
    // Replaces the first occurrence of each slot: "level {0} int at {1}" with "14" and "replay"
    // becomes "level 14 int at replay". A slot the pattern lacks is skipped, but the index still
    // moves on.
    int index = 0;
    for (const std::string& value : values) {
        const std::string slot = "{" + std::to_string(index++) + "}";
        const size_t at = pattern.find(slot);
        if (at != std::string::npos) {
            pattern.replace(at, slot.size(), value);
        }
    }
    return pattern;
}

std::string AppOpenUnitFromBuild() {
    std::string error;
    // A missing setting is logged and becomes an empty id, which LoadAd tests for before it asks
    // the SDK for anything.
    if (std::optional<std::string> unit = BuildSettings::Get(build_setting::kAppOpenAdUnitId, &error)) {
        return *unit;
    }
    Log::Error("AppOpenAdManager: " + error);
    return std::string();
}

}  // namespace

// --- AdsAdapter ------------------------------------------------------------------------------

std::string AdsAdapter::NameOf(where placement) {
    const std::string_view name = EnumName(placement);
    // A value without a name still yields text, so event names keep their placement part.
    return name.empty() ? "unknown" : std::string(name);
}

// Each bound belongs to the next band: level 9 gives 30 s, level 10 gives 20 s, and 50 or more
// gives 10 s.
float AdsAdapter::IdleLimitFor(int level) {
    if (level < 10) {
        return 30.0f;
    }
    if (level < 20) {
        return 20.0f;
    }
    if (level < 30) {
        return 18.0f;
    }
    if (level < 40) {
        return 15.0f;
    }
    if (level < 50) {
        return 12.0f;
    }
    return 10.0f;
}

int AdsAdapter::adscount() const {
    return PrefsKeys::ads_count.Get();
}

void AdsAdapter::set_adscount(int count) const {
    PrefsKeys::ads_count.Set(count);
}

void AdsAdapter::Awake() {
    if (Instance && Instance.get() != this) {
        // Removed at the end of this frame: an object may not free itself inside its own hook.
        Object::Destroy(&gameObject());
        return;
    }
    // Set before Init, because the consent callback made there finds the facade through Instance.
    Instance = Ref<AdsAdapter>(this);
    // It is the parent that is kept across scene loads; a facade without one is not marked here.
    if (Transform* parent = transform().parent()) {
        Object::DontDestroyOnLoad(&parent->gameObject());
    }
    if (!kDebugBuild) {
        Log::SetEnabled(false);
    }
    // The panel goes with this facade, so the ad slot is never left drawing into a dead one.
    if (AdPanel* panel = gameObject().GetComponentInChildren<AdPanel>(true)) {
        sdk::SdkSystem::Current().adScreen().SetOverlay(panel);
    }
    Init();
}

void AdsAdapter::Init() {
    sdk::SdkSystem::Current().attribution().StartAdRevenue();

    GameObject* holder = GameObject::Create("adapter", &transform());
    // The only place that names the concrete adapter; the rest of the facade works through the
    // base type.
    adapter = Ref<KIVMediation_Adapter>(holder->AddComponent<KIVMediation_IS_Adapter>());

    // The stored value is only handed to SetConsent, and that happens before mediation starts;
    // mediation starts whichever value it is.
    if (PopupGDPR::rate_gdpr()) {
        sdk::SdkSystem::Current().mediation().SetConsent(PopupGDPR::rate_gdpr_value());
        StartMediation(adapter);
        return;
    }
    PopupGDPR* popup = InstantiateConsentPopup();
    // With no popup there is nobody to answer, so the adapter stays created but not set up. The
    // reason has already been logged.
    if (popup == nullptr) {
        return;
    }
    // The answer may come long after the splash that asked has gone: it reaches the facade of
    // the run, whichever scene is showing then.
    popup->AddOnComplete([] {
        if (Instance) {
            StartMediation(Instance->adapter);
        }
    });
}

PopupGDPR* AdsAdapter::InstantiateConsentPopup() {
    // The asset module has already logged why a template cannot be read or built.
    const std::shared_ptr<const Prefab> canvasTemplate = Assets::LoadPrefab(canvas_GDPR);
    GameObject* canvas = canvasTemplate != nullptr ? Assets::Instantiate(*canvasTemplate) : nullptr;
    if (canvas == nullptr) {
        Log::Error("AdsAdapter: no consent canvas from the object template '" + canvas_GDPR +
                       "'; ads stay off until consent is answered",
                   this);
        return nullptr;
    }
    PopupGDPR* popup = canvas->GetComponentInChildren<PopupGDPR>(true);
    if (popup == nullptr) {
        Log::Error("AdsAdapter: the consent canvas '" + canvas_GDPR +
                       "' holds no PopupGDPR; ads stay off until consent is answered",
                   this);
        // A canvas without its popup could not be answered, so it is removed instead of being left
        // behind.
        Object::Destroy(canvas);
        return nullptr;
    }
    // The question is asked in the splash, which is replaced a few seconds later; the canvas goes
    // with the facade into the scene that survives loads, so it stays until answered (it removes
    // itself then) instead of vanishing unanswered with the splash.
    Object::DontDestroyOnLoad(canvas);
    return popup;
}

// Static, so that the consent callback, which holds no facade of its own, can call it with
// whatever adapter Instance has by then.
void AdsAdapter::StartMediation(const Ref<KIVMediation_Adapter>& adapter) {
    if (!adapter) {
        return;
    }
    Log::Info(kMediationStarts);
    adapter->Setup(true);
}

void AdsAdapter::Start() {
    // A second facade is on its way out; it must not load or listen for anything.
    if (Instance.get() != this) {
        return;
    }
    AppOpenAdManager::Instance().LoadAd();
    // The handler holds a Ref and not a bare this, so a state change that arrives after the facade
    // has gone is dropped.
    const Ref<AdsAdapter> self(this);
    appStateSubscription_ =
        sdk::SdkSystem::Current().appOpen().appStateChanged.Subscribe([self](sdk::AppState state) {
            if (!self) {
                return;
            }
            Log::Info(std::string("App State is ") + sdk::AppStateName(state));
            if (state == sdk::AppState::Foreground) {
                AppOpenAdManager::Instance().ShowAdIfAvailable();
            }
        });
}

void AdsAdapter::OnDestroy() {
    // Only the owner clears the slot; a duplicate being destroyed must leave the live facade in
    // place.
    if (Instance.get() == this) {
        Instance.reset();
    }
    // Zero means Start never subscribed, as with a duplicate, which returns before that step.
    if (appStateSubscription_ != 0) {
        if (sdk::SdkSystem* sdks = World::current().GetSystem<sdk::SdkSystem>()) {
            sdks->appOpen().appStateChanged.Unsubscribe(appStateSubscription_);
        }
    }
}

void AdsAdapter::Update() {
    // A duplicate awaiting removal must not run a second idle timer.
    if (Instance.get() != this) {
        return;
    }
    // Holding the button keeps the timer at zero, so idle time is measured from the release.
    if (Input::GetMouseButton(0)) {
        no_touch_duration = 0.0f;
        return;
    }
    no_touch_duration += Time::deltaTime();
    const int level = MissionControllerBase::cur_mission;
    // At level 25 the request goes out once the sum passes 18 s. The timer restarts even if
    // ShowInterstitial then turns the request down, so the next try comes a full idle period
    // later.
    if (no_touch_duration > IdleLimitFor(level)) {
        no_touch_duration = 0.0f;
        ShowInterstitial(level, where::no_touch);
    }
}

void AdsAdapter::ShowInterstitial(int level, where placement) {
    // The mission gate reads the stored progress, not `level`, which serves only as a label in the
    // events.
    if (PrefsKeys::bought_removeads.Get() || PrefsData::CurrentMission() < 12) {
        return;
    }
    // After a pass at 100 s, a request at 106 s is refused and one at 107 s passes. A refusal
    // leaves show_inter_at alone, so repeated requests do not lengthen the wait. As the field
    // starts at 0, the first 7 s of game time are closed too.
    if (Time::time() - show_inter_at < ads_rate) {
        return;
    }
    show_inter_at = Time::time();
    if (adapter) {
        adapter->ShowInterstitial();
    }
    CountAd(level, placement, "int");
}

void AdsAdapter::ShowRewardedVideo(Action onComplete, Action onFail, int level, where placement) {
    // Without an adapter the caller still gets its answer, at once and through onFail.
    if (!adapter) {
        if (onFail) {
            onFail();
        }
        return;
    }
    // The closure owns its copies of the action, level and placement, and CountAd is static, so
    // the reward and the count do not depend on this facade still being there when the ad ends.
    adapter->ShowRewardedAd(
        [onComplete = std::move(onComplete), level, placement] {
            if (onComplete) {
                onComplete();
            }
            CountAd(level, placement, "rw");
        },
        std::move(onFail));
}

void AdsAdapter::CountAd(int level, where placement, const char* kind) {
    // The total is stored before any event is sent. A second ad, an interstitial at level 14 for
    // replay, sends "level 14 int at replay" and "ads_count 2 at level 14 at replay"; only a total
    // of exactly 1 adds "unique_user".
    const int count = PrefsKeys::ads_count.Get() + 1;
    PrefsKeys::ads_count.Set(count);
    const std::string levelText = std::to_string(level);
    if (count == 1) {
        LogAFAndFB("unique_user", levelText, levelText);
    }
    LogAFAndFB(Format(std::string("level {0} ") + kind + " at {1}", {levelText, NameOf(placement)}),
               levelText, levelText);
    LogAFAndFB(
        Format("ads_count {0} at level {1} at {2}", {std::to_string(count), levelText, NameOf(placement)}),
        levelText, levelText);
}

void AdsAdapter::ShowBanner() {
    if (adapter) {
        adapter->ShowBanner();
    }
}

void AdsAdapter::HideBanner() {
    if (adapter) {
        adapter->HideBanner();
    }
}

void AdsAdapter::LogAFAndFB(const std::string& eventName, const std::string& key, const std::string& value) {
    World* world = World::currentOrNull();
    sdk::SdkSystem* sdks = world != nullptr ? world->GetSystem<sdk::SdkSystem>() : nullptr;
    if (sdks == nullptr) {
        return;
    }
    try {
        // Each SDK has its own gate, so a stopped attribution SDK does not keep the event from
        // analytics, nor the other way round.
        if (!sdks->attribution().IsStopped()) {
            sdks->attribution().SendEvent(eventName, std::map<std::string, std::string>{{key, value}});
        }
        if (sdks->analytics().initialized()) {
            sdks->analytics().LogEvent(eventName, {{key, value}});
        }
    } catch (const std::exception& failure) {
        Log::Error("LogAFAndFB '" + eventName + "': " + failure.what());
    }
}

// --- AppOpenAdManager ------------------------------------------------------------------------

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager* instance = new AppOpenAdManager();  // lives until the process ends
    return *instance;
}

// The id is const and read once, on the first call of Instance(), so the build setting must be
// available by then.
AppOpenAdManager::AppOpenAdManager() : AD_UNIT_ID(AppOpenUnitFromBuild()) {}

void AppOpenAdManager::Reset() {
    if (ad) {
        ad->Destroy();
    }
    ad.reset();
    isShowingAd = false;
    // Replacing the token frees the old one, which expires the weak pointers held by loads still
    // in flight.
    generation_ = std::make_shared<int>(0);
}

void AppOpenAdManager::LoadAd() {
    if (AD_UNIT_ID.empty()) {
        Log::Error("Failed to load the ad. (reason: no app-open ad unit id in the build settings)");
        return;
    }
    // Only the token's lifetime matters; the number in it is not read.
    const std::weak_ptr<int> generation = generation_;
    sdk::SdkSystem::Current().appOpen().Load(
        AD_UNIT_ID, sdk::ScreenOrientation::kPortrait,
        [this, generation](std::shared_ptr<sdk::AppOpenAd> loaded, std::optional<sdk::AdError> error) {
            if (generation.expired()) {
                return;
            }
            // A failed load leaves `ad` as it was and is not repeated from here; another needs a
            // new LoadAd call.
            if (error || loaded == nullptr) {
                Log::Info("Failed to load the ad. (reason: " + (error ? error->description : std::string()) +
                          ")");
                return;
            }
            ad = std::move(loaded);
        });
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // isShowingAd turns true only once the SDK reports the ad as presented, not when Show is
    // called.
    if (!IsAdAvailable() || isShowingAd) {
        return;
    }
    // These handlers can capture a bare this because the manager is never freed. Dismissal empties
    // the slot before it asks for a new ad, so IsAdAvailable stays false until that load succeeds.
    ad->OnAdDidDismissFullScreenContent = [this] {
        Log::Info("Closed app open ad");
        ad.reset();
        isShowingAd = false;
        LoadAd();
    };
    ad->OnAdFailedToPresentFullScreenContent = [this](const sdk::AdError& error) {
        Log::Info("Failed to present the ad (reason: " + error.description + ")");
        ad.reset();
        LoadAd();
    };
    ad->OnAdDidPresentFullScreenContent = [this] {
        Log::Info("Displayed app open ad");
        isShowingAd = true;
    };
    ad->OnAdDidRecordImpression = [] { Log::Info("Recorded ad impression"); };
    ad->OnAdPaid = [](const sdk::AdValue& value) {
        Log::Info("Received paid event. (currency: " + value.currencyCode +
                  ", value: " + std::to_string(value.valueMicros));
    };
    // Held for the call: a handler may drop `ad` while the ad is still running it.
    const std::shared_ptr<sdk::AppOpenAd> showing = ad;
    showing->Show();
}

// --- TestAds ---------------------------------------------------------------------------------

void TestAds::Start() {
    StartCoroutine(IEShowBanner());
}

Coroutine TestAds::IEShowBanner() {
    co_await WaitForSeconds(10.0);
    // Looked up after the wait, since the facade may have appeared or gone during those ten
    // seconds.
    if (AdsAdapter::Instance) {
        AdsAdapter::Instance->ShowBanner();
    }
}

void TestAds::ShowInter() {
    if (AdsAdapter::Instance) {
        // Passes the same gates as any other request, so the button shows nothing before mission
        // 12 or within 7 s of the last pass.
        AdsAdapter::Instance->ShowInterstitial(0, AdsAdapter::where::buy_bonus_toy);
    }
}

void TestAds::ShowVideo() {
    if (AdsAdapter::Instance) {
        // The empty actions grant nothing, but a finished video is still counted, under level 0.
        AdsAdapter::Instance->ShowRewardedVideo([] {}, [] {}, 0, AdsAdapter::where::buy_bonus_toy);
    }
}

void RegisterAdsAdapter() {
    TypeRegistry::RegisterEnum<where>("AdsAdapter.where");
    TypeRegistry::Register<AdsAdapter, Behaviour>("AdsAdapter", [](auto& type) {
        type.Field("canvas_GDPR", &AdsAdapter::canvas_GDPR, kRequired);
        type.Method("ShowBanner", &AdsAdapter::ShowBanner);
        type.Method("HideBanner", &AdsAdapter::HideBanner);
    });
    TypeRegistry::Register<TestAds, Behaviour>("TestAds", [](auto& type) {
        type.Method("ShowInter", &TestAds::ShowInter);
        type.Method("ShowVideo", &TestAds::ShowVideo);
    });
}

}  // namespace tollip::game
