#pragma once
// The data-protection consent question, asked once per installation before the mediation SDK
// starts. For its first 10 s the player can only accept; then the refuse button appears. The
// answer goes to the mediation SDK at once and into the preference store, and `onComplete` runs
// once the popup has gone. The thank-you notice shows the term "thank_you" of the localisation
// table in the current language.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/services/KIVMediation.h"

namespace tollip::game {

class PopupGDPR : public Behaviour {
  public:
    // Editor-set.
    Ref<Transform> main;        // the popup's panel
    Ref<GameObject> btn_no;     // the refuse button
    Ref<RectTransform> notify;  // the thank-you notice, outside this popup's own object
    bool show_notify_thanks = false;

    // Run once when the popup is done; add to it with AddOnComplete.
    Action onComplete;
    void AddOnComplete(Action action);

    static bool rate_gdpr();
    static void set_rate_gdpr(bool answered);
    static bool rate_gdpr_value();
    static void set_rate_gdpr_value(bool consent);

    void Awake() override;

    void OnYes();
    void OnNo();

  private:
    Coroutine IEShow();
    void NotifyThanks();
    // Runs onComplete and removes the consent canvas (this popup's parent object).
    void Finish();

    // A second tap during the closing animation must not answer again or start the SDK twice.
    bool answered_ = false;
};

}  // namespace tollip::game
