/*
 * Offers the player hints and guides the drone lesson. Entering a hint zone shows the canvas's
 * hint button, whose listener runs the zone's Hint; a hint object used through the crosshair row
 * goes to CheckAds and from there to WatchHintVideo, which continues in a callback once the video
 * ends. The drone icons need no callback: between the mission's entry and its completion, Update
 * compares the drone's state with the icons' own colours each frame and repaints what no longer
 * fits.
 */
#include "game/missions/Hints.h"

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/AuthoredTween.h"
#include "game/core/DroneBase.h"
#include "game/core/PrefsData.h"
#include "game/core/Utils.h"
#include "game/player/CrosshairRows.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/ButtonEffectLogic.h"
#include "game/ui/CanvasController.h"

namespace tollip::game {

// Exactly one path is taken at the start: with no ads adapter the failure notice shows at once and
// `onWatched` is dropped; otherwise the adapter receives both callbacks. The notice text is
// translated up front and captured by value, while the canvas is looked up only when the failure
// happens, so a canvas that has gone by then just means no notice.
void WatchHintVideo(std::function<void()> onWatched) {
    const std::string failed = LocalizationManager::Translate("watch_failed");
    const Action fail = [failed] {
        if (CanvasController* canvas = CanvasController::instance.get()) {
            canvas->Notify(failed);
        }
    };
    if (!AdsAdapter::Instance) {
        fail();
        return;
    }
    AdsAdapter::Instance->ShowRewardedVideo(std::move(onWatched), fail, PrefsData::CurrentMission(),
                                            AdsAdapter::where::hint);
}

// --- HintLine ------------------------------------------------------------------------------------

void HintLine::Start() {
    colli_ = Ref<Collider>(gameObject().GetComponent<Collider>());
    canvas_ = CanvasController::instance;
}

// The button is shared through the canvas, so the listener holds a Ref to this zone and checks it
// before calling Hint; the press comes later and the zone may be gone by then.
void HintLine::OnTriggerEnter(Collider& other) {
    if (!EnteringBody(other).CompareTag(Tags::Player) || !canvas_ || !canvas_->btnHint) {
        return;
    }
    canvas_->btnHint->gameObject().SetActive(true);
    const Ref<HintLine> self(this);
    canvas_->AddListenerHint([self] {
        if (self) {
            self->Hint();
        }
    });
}

void HintLine::OnTriggerExit(Collider& other) {
    if (EnteringBody(other).CompareTag(Tags::Player) && canvas_ && canvas_->btnHint) {
        canvas_->btnHint->gameObject().SetActive(false);
    }
}

// Hides the button directly instead of waiting for OnTriggerExit, then disables the collider so
// that the zone stops taking part in triggers. The collider and canvas were looked up in Start and
// either may be null.
void HintLine::Hint() {
    if (canvas_ && canvas_->btnHint) {
        canvas_->btnHint->gameObject().SetActive(false);
    }
    if (colli_) {
        colli_->SetEnabled(false);
    }
    // The bounds check lets a zone with no hints, or one called again after its last hint, pass
    // without effect. The count still rises: with two hints, a third call reveals nothing and
    // leaves it at 3.
    if (countHint_ < static_cast<int>(hints.size())) {
        if (GameObject* hint = hints[static_cast<size_t>(countHint_)].get()) {
            hint->SetActive(true);
        }
    }
    ++countHint_;
}

// --- HintResult ----------------------------------------------------------------------------------

void HintResult::CheckAds() {
    // The video ends long after this call returns, so the callback checks that the object still
    // exists. The object is hidden before onWatchAds runs, so its listeners find it already
    // inactive.
    const Ref<HintResult> self(this);
    WatchHintVideo([self] {
        if (!self) {
            return;
        }
        self->gameObject().SetActive(false);
        self->onWatchAds.Invoke();
    });
}

// --- DroneHint -----------------------------------------------------------------------------------

namespace {

// Red is the state as well as the look: Highlight and Unhighlight compare an icon's colour with it
// to see whether their work is already done. Changing an icon's colour elsewhere therefore changes
// what they do next.
constexpr Color kUseNow = Color::Red();

// An Image takes precedence over a model's material, in the same order as in Paint. An icon with
// neither reads as white, that is, not in use.
Color ColorOf(const GameObject& icon) {
    if (const auto* image = icon.GetComponent<Image>()) {
        return image->color;
    }
    if (auto* renderer = icon.GetComponent<MeshRenderer>();
        renderer != nullptr && renderer->sharedMaterial()) {
        return renderer->sharedMaterial()->color();
    }
    return Color::White();
}

void Paint(GameObject& icon, const Color& color) {
    if (auto* image = icon.GetComponent<Image>()) {
        image->color = color;
    } else if (auto* renderer = icon.GetComponent<MeshRenderer>()) {
        renderer->material()->SetColor(color);
    }
}

// Update calls this every frame; the early return on a red icon keeps the tween from being started
// again each time.
void Highlight(GameObject* icon) {
    if (icon == nullptr || ColorOf(*icon) == kUseNow) {
        return;
    }
    Paint(*icon, kUseNow);
    if (auto* pulse = icon->GetComponent<AuthoredTween>()) {
        pulse->Play();
    }
}

// Acts only on a red icon. The tween is killed before the white is painted, so the paint is the
// last step.
void Unhighlight(GameObject* icon) {
    if (icon == nullptr || ColorOf(*icon) != kUseNow) {
        return;
    }
    if (auto* pulse = icon->GetComponent<AuthoredTween>()) {
        pulse->Kill();
    }
    Paint(*icon, Color::White());
}

}  // namespace

// Paints both icons outright, so a lesson started again does not depend on the colours the last
// one left behind.
void DroneHint::OnPlayerTriggerMission() {
    active_ = true;
    for (GameObject* icon : {remote.get(), drone.get()}) {
        if (icon != nullptr) {
            icon->SetActive(true);
        }
    }
    if (remote) {
        Paint(*remote, kUseNow);
    }
    if (drone) {
        Paint(*drone, Color::White());
    }
}

void DroneHint::Update() {
    if (!active_) {
        return;
    }
    // Without a drone instance the drone counts as put away, and the remote is the icon to use.
    const bool flying = DroneBase::instance && DroneBase::instance->isWorking;
    Highlight(flying ? drone.get() : remote.get());
    Unhighlight(flying ? remote.get() : drone.get());
}

void DroneHint::OnCompleteHint() {
    active_ = false;
    for (GameObject* icon : {remote.get(), drone.get()}) {
        if (icon != nullptr) {
            icon->SetActive(false);
        }
    }
}

// The two drone icons are marked required, yet the code above still tests them for null. The
// crosshair row plays the pick-up sound before CheckAds, so it is heard whether or not a video
// turns out to be available.
void RegisterHints() {
    TypeRegistry::Register<HintLine>("HintLine", [](auto& type) {
        type.Field("hints", &HintLine::hints);
        type.Method("Hint", &HintLine::Hint);
    });
    TypeRegistry::Register<HintResult>("HintResult", [](auto& type) {
        type.Field("onWatchAds", &HintResult::onWatchAds);
        type.Method("CheckAds", &HintResult::CheckAds);
    });
    TypeRegistry::Register<DroneHint>("DroneHint", [](auto& type) {
        type.Field("remote", &DroneHint::remote, kRequired);
        type.Field("drone", &DroneHint::drone, kRequired);
        type.Method("OnPlayerTriggerMission", &DroneHint::OnPlayerTriggerMission);
        type.Method("OnCompleteHint", &DroneHint::OnCompleteHint);
    });
    CrosshairRows::Add(
        CrosshairRows::Carrying<HintResult>(1400, "HintResult", [](HintResult& hint, ControlCrosshair&) {
            Log::Info("a");
            PlayPickItem();
            hint.CheckAds();
        }));
}

}  // namespace tollip::game
