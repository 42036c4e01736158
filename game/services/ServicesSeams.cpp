/*
 * Gives the services small stand-alone versions of storage, input state, object creation and
 * animation. Most of the state is in file-level variables that the Set functions replace and the
 * matching readers return. Tweens and delayed calls are instead queued on the current world's
 * ServicesTweens, which advances both lists once per OnAnimate. Stored values go through
 * ServicesStore, so SetServicesStore redirects the whole of AdsPrefs at once.
 */
#include "game/services/ServicesSeams.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace tollip::game {
namespace {

MemoryKeyValueStore& MemoryStore() {
    static MemoryKeyValueStore store;
    return store;
}
KeyValueStore* gStore = nullptr;

bool gPointerHeld = false;
int gCurMission = 0;
TemplateFactory gTemplateFactory;

bool Flag(const char* key) {
    return ServicesStore().GetInt(key, 0) == 1;
}

// Runs the seam's tweens and delayed calls in the animation moment of the frame.
class ServicesTweens final : public WorldSystem {
  public:
    struct Tween {
        Ref<Transform> target;
        std::function<void(Transform&, float)> apply;  // eased progress in [0, 1]
        float seconds = 0.0f;
        float elapsed = 0.0f;
        bool started = false;
    };
    struct Delayed {
        float remaining = 0.0f;
        std::function<void()> call;
    };

    void OnAnimate() override {
        // Moved out first because apply may start new tweens: those land in the emptied tweens_
        // and do not disturb this loop. Unfinished tweens are put back below.
        std::vector<Tween> tweens = std::move(tweens_);
        tweens_.clear();
        for (Tween& tween : tweens) {
            if (!tween.target) {
                continue;
            }
            // A tween made during a frame first moves in the next one.
            if (tween.started) {
                tween.elapsed += Time::deltaTime();
            }
            tween.started = true;
            // A length of zero or less finishes on the first pass and avoids the division. The min
            // makes the last step land exactly on 1. For a 0.2 s tween at 0.1 s, t is 0.5 and the
            // eased progress is 1 - 0.5 * 0.5 = 0.75.
            const float t = tween.seconds <= 0.0f ? 1.0f : std::min(1.0f, tween.elapsed / tween.seconds);
            tween.apply(*tween.target, 1.0f - (1.0f - t) * (1.0f - t));
            if (t < 1.0f) {
                tweens_.push_back(std::move(tween));
            }
        }
        // Handled like the tweens: a call queued from inside another is first counted down in the
        // next pass. One queued by a tween above is already counted in this pass.
        std::vector<Delayed> delayed = std::move(delayed_);
        delayed_.clear();
        for (Delayed& call : delayed) {
            call.remaining -= Time::unscaledDeltaTime();
            if (call.remaining <= 0.0f) {
                call.call();
            } else {
                delayed_.push_back(std::move(call));
            }
        }
    }

    std::vector<Tween> tweens_;
    std::vector<Delayed> delayed_;
};

const bool kTweensRegistered = RegisterWorldSystem(500, [] { return std::make_unique<ServicesTweens>(); });

// Null when there is no current world. AddTween and DelayedCall then drop the request, so the
// callback of a delayed call never runs.
ServicesTweens* Tweens() {
    World* world = World::currentOrNull();
    return world != nullptr ? world->GetSystem<ServicesTweens>() : nullptr;
}

void AddTween(Transform& target, float seconds, std::function<void(Transform&, float)> apply) {
    if (ServicesTweens* tweens = Tweens()) {
        tweens->tweens_.push_back({Ref<Transform>(&target), std::move(apply), seconds});
    }
}

}  // namespace

int MemoryKeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    // Uses find, so asking for an absent key does not store it.
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

KeyValueStore& ServicesStore() {
    return gStore != nullptr ? *gStore : MemoryStore();
}

void SetServicesStore(KeyValueStore* store) {
    gStore = store;
}

int AdsPrefs::AdsCount() {
    return ServicesStore().GetInt("ads_count", 0);
}
void AdsPrefs::SetAdsCount(int count) {
    ServicesStore().SetInt("ads_count", count);
}
bool AdsPrefs::RateGdpr() {
    return Flag("rate_gdpr");
}
void AdsPrefs::SetRateGdpr(bool answered) {
    // Written as exactly 1 or 0, because Flag accepts only 1 as true.
    ServicesStore().SetInt("rate_gdpr", answered ? 1 : 0);
}
bool AdsPrefs::RateGdprValue() {
    return Flag("rate_gdpr_value");
}
void AdsPrefs::SetRateGdprValue(bool consent) {
    ServicesStore().SetInt("rate_gdpr_value", consent ? 1 : 0);
}
bool AdsPrefs::BoughtRemoveAds() {
    return Flag("bought_removeads");
}
int AdsPrefs::CurrentMission() {
    return ServicesStore().GetInt("cur_mission", 0);
}

bool PrimaryPointerHeld() {
    return gPointerHeld;
}
void SetPrimaryPointerHeld(bool held) {
    gPointerHeld = held;
}

int MissionControllerCurMission() {
    return gCurMission;
}
void SetMissionControllerCurMission(int mission) {
    gCurMission = mission;
}

bool IsDebugBuild() {
#ifdef TOLLIP_RELEASE
    return false;
#else
    return true;
#endif
}

GameObject* InstantiateTemplate(const std::string& resourcePath) {
    // An unset factory is treated like one that finds no template: the error is logged and the
    // caller gets null, which it must check.
    GameObject* made = gTemplateFactory ? gTemplateFactory(resourcePath) : nullptr;
    if (made == nullptr) {
        Log::Error("no object template at resource path '" + resourcePath + "'");
    }
    return made;
}

void SetTemplateFactory(TemplateFactory factory) {
    gTemplateFactory = std::move(factory);
}

void TweenScale(Transform& target, Vec3 to, float seconds) {
    // The start value is taken when the call is made, not on the first animated frame. Nothing
    // here cancels an earlier tween on the same target.
    const Vec3 from = target.localScale();
    AddTween(target, seconds, [from, to](Transform& t, float k) { t.SetLocalScale(from + (to - from) * k); });
}

void TweenAnchoredPosition(Transform& target, Vec2 to, float seconds) {
    const Vec2 from = AnchoredPosition(target);
    AddTween(target, seconds,
             [from, to](Transform& t, float k) { SetAnchoredPosition(t, from + (to - from) * k); });
}

void DelayedCall(float realSeconds, std::function<void()> call) {
    if (ServicesTweens* tweens = Tweens()) {
        tweens->delayed_.push_back({realSeconds, std::move(call)});
    }
}

Vec2 AnchoredPosition(const Transform& target) {
    const Vec3 local = target.localPosition();
    return Vec2(local.x, local.y);
}

void SetAnchoredPosition(Transform& target, Vec2 position) {
    // The depth is read back and kept, since an anchored position covers only x and y.
    const Vec3 local = target.localPosition();
    target.SetLocalPosition(Vec3(position.x, position.y, local.z));
}

void SetChildText(GameObject& object, const std::string& text) {
    if (TextSeam* label = object.GetComponentInChildren<TextSeam>(true)) {
        label->text = text;
    }
}

}  // namespace tollip::game
