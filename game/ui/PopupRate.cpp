/*
 * Collects a star rating and, for a high one, leads the player to the store page. Start links each
 * star button to its picture and to Choose, which stores the rating in _star and repaints the row.
 * SetRate reads _star once the player submits, and ThankYou picks the banner that can be seen at
 * that moment.
 */
#include "game/ui/PopupRate.h"

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/tween/Tweens.h"
#include "game/ui/CanvasController.h"

namespace tollip::game {

void PopupRate::Start() {
    _selects.clear();
    const Ref<PopupRate> self(this);
    for (size_t i = 0; i < btnStars.size(); ++i) {
        Image* picture = nullptr;
        if (btnStars[i] && btnStars[i]->transform().childCount() > 0) {
            picture = btnStars[i]->transform().GetChild(0)->gameObject().GetComponent<Image>();
        }
        // An entry is added even when no picture was found, so _selects keeps the same indexes as
        // btnStars and Choose can compare them with the star number.
        _selects.emplace_back(picture);
        if (btnStars[i]) {
            const int star = static_cast<int>(i);
            // Bound to onEnter, so a star reacts as soon as it is touched, without a full click.
            // The number is captured by value, one per listener.
            btnStars[i]->onEnter.AddListener([self, star] {
                if (self) {
                    self->Choose(star);
                }
            });
        }
    }
}

void PopupRate::Choose(int star) {
    if (hand && hand->activeInHierarchy()) {
        hand->SetActive(false);
    }
    _star = star;
    for (size_t i = 0; i < _selects.size(); ++i) {
        if (_selects[i]) {
            // Stars count from 0, so choosing 2 lights 0, 1 and 2 and resets the rest, which also
            // lets the player lower a rating.
            _selects[i]->sprite = static_cast<int>(i) <= _star ? starSelect : starDefault;
        }
    }
}

void PopupRate::SetRate() {
    Hide();
    // _star is one less than the stars given: 2 means three stars, and 3, or four stars, is the
    // first rating to go on.
    if (_star <= 2) {
        return;
    }
    std::string error;
    if (const std::optional<std::string> url = BuildSettings::StorePageUrl(&error)) {
        Log::Info("PopupRate: the store page " + *url, this);
        Application::OpenURL(*url);
    } else {
        Log::Error("PopupRate: no store page: " + error, this);
    }
    // The thanks follow even when no store page could be found; that failure goes only to the log.
    ThankYou();
}

void PopupRate::ThankYou() {
    const std::string text = LocalizationManager::Translate("thank_you");
    if (CanvasController* canvas = CanvasController::instance.get();
        canvas != nullptr && canvas->gameObject().activeInHierarchy()) {
        canvas->NotifyTopDown(text);
        return;
    }
    if (txtThanks) {
        txtThanks->text = text;
    }
    if (thanksBanner) {
        thanksBanner->SetActive(true);
        const Ref<GameObject> banner = thanksBanner;
        // The delayed call keeps a handle to the banner and not to the popup, so it does not
        // depend on the popup still existing when the time is up.
        DelayedCall(CanvasController::kBannerSeconds, [banner] {
            if (banner) {
                banner->SetActive(false);
            }
        });
    }
}

void PopupRate::Later() {
    Hide();
}

void RegisterPopupRate() {
    TypeRegistry::Register<PopupRate, BasePopup>("PopupRate", [](auto& type) {
        type.Field("btnStars", &PopupRate::btnStars, kRequired);
        type.Field("starSelect", &PopupRate::starSelect);
        type.Field("starDefault", &PopupRate::starDefault);
        type.Field("hand", &PopupRate::hand);
        type.Field("thanksBanner", &PopupRate::thanksBanner);
        type.Field("txtThanks", &PopupRate::txtThanks);
        type.Method("SetRate", &PopupRate::SetRate);
        type.Method("Later", &PopupRate::Later);
        type.Method("Choose", &PopupRate::Choose);
    });
}

}  // namespace tollip::game
