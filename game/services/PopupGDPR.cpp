/*
 * Asks for consent, records the answer and closes itself with a short animation. Awake pops the
 * panel in and starts the coroutine that later reveals the refuse button. OnYes and OnNo share one
 * guard, pass the answer to the mediation SDK and the store, then go on to NotifyThanks, which
 * plays the closing with or without a thank-you notice. Both closings end in Finish through
 * delayed calls, so `onComplete` runs after the answer has been passed on and saved.
 */
#include "game/services/PopupGDPR.h"

#include <string>
#include <utility>

#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/sdk/Sdks.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/PrefsData.h"

namespace tollip::game {
namespace {

constexpr float kRefuseButtonDelaySeconds = 10.0f;
// Also the wait before Finish, so the shrinking tween has its full length before the object is
// destroyed.
constexpr float kPopSeconds = 0.2f;
constexpr float kNoticeSlideSeconds = 0.5f;
// Counted from the start of the slide: 0.5 s moving, 0.5 s at rest, then 0.2 s shrinking, so
// Finish comes about 1.2 s after the answer.
constexpr float kNoticeHoldSeconds = 1.0f;
const Vec2 kNoticeSlideFrom(0.0f, -100.0f);
constexpr const char* kThankYouTerm = "thank_you";
constexpr const char* kThankYouEnglish = "Thank you";

// A run whose localisation table is not loaded (or lacks the term) still thanks in English,
// never with the bare term.
std::string ThankYouText() {
    return LocalizationManager::HasTerm(kThankYouTerm) ? LocalizationManager::Translate(kThankYouTerm)
                                                       : std::string(kThankYouEnglish);
}

}  // namespace

// Chains actions in the order added: after A, B and C, the stored action runs A and B, then C. An
// empty action is harmless, as the chain tests it before calling.
void PopupGDPR::AddOnComplete(Action action) {
    if (!onComplete) {
        onComplete = std::move(action);
        return;
    }
    onComplete = [first = std::move(onComplete), then = std::move(action)] {
        first();
        if (then) {
            then();
        }
    };
}

bool PopupGDPR::rate_gdpr() {
    return PrefsKeys::rate_gdpr.Get();
}
void PopupGDPR::set_rate_gdpr(bool answered) {
    PrefsKeys::rate_gdpr.Set(answered);
}
// Holds the answer itself, while rate_gdpr only tells that one was given: a refusal leaves
// rate_gdpr true and this false.
bool PopupGDPR::rate_gdpr_value() {
    return PrefsKeys::rate_gdpr_value.Get();
}
void PopupGDPR::set_rate_gdpr_value(bool consent) {
    PrefsKeys::rate_gdpr_value.Set(consent);
}

void PopupGDPR::Awake() {
    if (main) {
        main->SetLocalScale(Vec3(0.0f));
        TweenScale(*main, Vec3(1.0f), kPopSeconds);
    }
    if (btn_no) {
        btn_no->SetActive(false);
    }
    StartCoroutine(IEShow());
}

Coroutine PopupGDPR::IEShow() {
    co_await WaitForSeconds(kRefuseButtonDelaySeconds);
    // Tested again after the wait, since the button may have been destroyed in the meantime.
    if (btn_no) {
        btn_no->SetActive(true);
    }
}

void PopupGDPR::OnYes() {
    // Sets the flag and reads its old value in one step. OnNo uses the same flag, so the first
    // button pressed decides.
    if (std::exchange(answered_, true)) {
        return;
    }
    sdk::SdkSystem::Current().mediation().SetConsent(true);
    set_rate_gdpr_value(true);
    NotifyThanks();
}

void PopupGDPR::OnNo() {
    if (std::exchange(answered_, true)) {
        return;
    }
    sdk::SdkSystem::Current().mediation().SetConsent(false);
    set_rate_gdpr_value(false);
    NotifyThanks();
}

void PopupGDPR::NotifyThanks() {
    // Saved before the animation, so quitting while the popup closes does not bring the question
    // back. The answer's value was written just before, so it is in place when this flag turns
    // true.
    set_rate_gdpr(true);
    // The delayed calls hold this reference and test it, because the popup may be destroyed before
    // they run.
    const Ref<PopupGDPR> self(this);
    if (show_notify_thanks && notify) {
        RectTransform& notice = *notify;
        notice.gameObject().SetActive(true);
        notice.transform().SetLocalScale(Vec3(1.0f));
        TweenScale(notice.transform(), Vec3(1.0f), kPopSeconds);
        if (Text* label = notice.gameObject().GetComponentInChildren<Text>(true)) {
            label->text = ThankYouText();
        }
        notice.anchoredPosition = kNoticeSlideFrom;
        TweenAnchorPos(notice, Vec2(0.0f), kNoticeSlideSeconds);
        // Hides the popup at once; the notice stays visible because it lies outside this object.
        gameObject().SetActive(false);
        const Ref<RectTransform> noticeRef = notify;
        // Real time: the notice must go away on schedule even while the game is slowed or paused.
        DelayedCall(kNoticeHoldSeconds, [self, noticeRef] {
            if (noticeRef) {
                TweenScale(noticeRef->transform(), Vec3(0.0f), kPopSeconds);
            }
            // Nested so that its 0.2 s begin with the shrinking, not with the slide.
            DelayedCall(kPopSeconds, [self] {
                if (self) {
                    self->Finish();
                }
            });
        });
        return;
    }
    if (main) {
        TweenScale(*main, Vec3(0.0f), kPopSeconds);
    }
    DelayedCall(kPopSeconds, [self] {
        if (self) {
            self->Finish();
        }
    });
}

void PopupGDPR::Finish() {
    // Taken first: the canvas, and this popup with it, is about to go.
    const Action complete = std::exchange(onComplete, nullptr);
    // Runs before the destruction below, so the action still finds the canvas in place.
    if (complete) {
        complete();
    }
    // A popup without a parent removes only its own object.
    Transform* canvas = transform().parent();
    Object::Destroy(canvas != nullptr ? &canvas->gameObject() : &gameObject());
}

void RegisterPopupGDPR() {
    TypeRegistry::Register<PopupGDPR, Behaviour>("PopupGDPR", [](auto& type) {
        type.Field("main", &PopupGDPR::main);
        type.Field("btn_no", &PopupGDPR::btn_no);
        type.Field("notify", &PopupGDPR::notify);
        type.Field("show_notify_thanks", &PopupGDPR::show_notify_thanks);
        type.Method("OnYes", &PopupGDPR::OnYes);
        type.Method("OnNo", &PopupGDPR::OnNo);
    });
}

}  // namespace tollip::game
