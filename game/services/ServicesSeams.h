#pragma once
// The few things the services need from modules that are not part of the build yet: the
// preference store, the primary pointer, the mission controller's current mission, the build
// kind, object templates, tweens, delayed calls and texts. Each seam is the narrowest call the
// services make; when the real module arrives, the seam's body becomes a call into it and the
// services keep their code.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace tollip::game {

// --- preference store -----------------------------------------------------------------------

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
};

class MemoryKeyValueStore final : public KeyValueStore {
  public:
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void Clear() { values_.clear(); }

  private:
    std::unordered_map<std::string, int> values_;
};

// The store the services read and write; an in-memory one until the preference store lands.
KeyValueStore& ServicesStore();
// Not owned; null goes back to the in-memory store.
void SetServicesStore(KeyValueStore* store);

// The saved values the services own or read, with the defaults every reader passes. A flag
// reads true only when it holds 1.
class AdsPrefs {
  public:
    static int AdsCount();  // "ads_count", 0
    static void SetAdsCount(int count);
    static bool RateGdpr();  // "rate_gdpr": the consent question has been answered
    static void SetRateGdpr(bool answered);
    static bool RateGdprValue();  // "rate_gdpr_value": consent given
    static void SetRateGdprValue(bool consent);
    static bool BoughtRemoveAds();  // "bought_removeads"
    static int CurrentMission();    // "cur_mission", 0 (PrefsData.CurrentMission)
};

// --- input, missions, build -----------------------------------------------------------------

// A finger (or the mouse button) is down on the screen.
bool PrimaryPointerHeld();
void SetPrimaryPointerHeld(bool held);

// MissionController.cur_mission: the mission the controller is at in this run.
int MissionControllerCurMission();
void SetMissionControllerCurMission(int mission);

bool IsDebugBuild();

// --- object templates -----------------------------------------------------------------------

// Makes a scene object from the object template at a resource path; null (with an error in
// the log naming the path) when there is no such template.
using TemplateFactory = std::function<GameObject*(const std::string& resourcePath)>;
GameObject* InstantiateTemplate(const std::string& resourcePath);
void SetTemplateFactory(TemplateFactory factory);

// --- tweens, delayed calls, texts -----------------------------------------------------------

// Scale and anchored-position tweens (OutQuad, scaled time) and delayed calls (real time).
// A tween whose target is destroyed ends silently.
void TweenScale(Transform& target, Vec3 to, float seconds);
void TweenAnchoredPosition(Transform& target, Vec2 to, float seconds);
void DelayedCall(float realSeconds, std::function<void()> call);

Vec2 AnchoredPosition(const Transform& target);
void SetAnchoredPosition(Transform& target, Vec2 position);

// The text of the first text element under `object` (itself included).
class TextSeam : public Component {
  public:
    std::string text;
};
void SetChildText(GameObject& object, const std::string& text);

}  // namespace tollip::game
