/*
 * Shows and hides the game's popups in two ways. BasePopup switches two child objects that Awake
 * looks up by position, while Popup activates its own object and lets its panel grow in.
 * StretchOverParent and PopIn are shared helpers, which the generic family in the header also
 * calls.
 */
#include "game/ui/BasePopup.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tollip::game {
void BasePopup::Awake() {
    const Transform& own = transform();
    // Missing children leave the authored values: a popup built without them is an authoring
    // error, not a reason to crash.
    if (own.childCount() > 0) {
        backGround = Ref<GameObject>(&own.GetChild(0)->gameObject());
    }
    // Position decides the role, so reordering the children in the scene changes which one is
    // switched as panel.
    if (own.childCount() > 1) {
        main = Ref<GameObject>(&own.GetChild(1)->gameObject());
    }
}

void BasePopup::Show(int) {
    // Goes through the virtual Show(), so a popup that overrides only that form also answers this
    // one.
    Show();
}

void BasePopup::Show(const std::vector<DoorItem>&) {
    Show();
}

void BasePopup::Show() {
    if (backGround) {
        backGround->SetActive(true);
    }
    if (main) {
        main->SetActive(true);
    }
}

void BasePopup::Hide() {
    if (main) {
        main->SetActive(false);
    }
    if (backGround) {
        backGround->SetActive(false);
    }
}

void StretchOverParent(GameObject& popup) {
    if (auto* rect = popup.GetComponent<RectTransform>()) {
        // Zero offsets put the edges on the anchors, so the popup fills its parent only when its
        // anchors span it. An object without a RectTransform is left as it is.
        rect->SetOffsetMin(Vec2(0.0f));
        rect->SetOffsetMax(Vec2(0.0f));
    }
}

void PopIn(Transform& panel, float fromScale, float seconds) {
    // Set at once, so the growth starts from here whatever scale the panel had; it ends at 1, not
    // at an authored scale.
    panel.SetLocalScale(Vec3(fromScale));
    tollip::TweenScale(panel, 1.0f, seconds);
}

void Popup::Show(Object*) {
    // The panel is made small before the object is activated, so it does not appear at its old
    // size first.
    if (main) {
        PopIn(*main, kStartScale, kPopSeconds);
    }
    gameObject().SetActive(true);
}

void Popup::Hide() {
    gameObject().SetActive(false);
}

void RegisterBasePopup() {
    TypeRegistry::Register<BasePopup>("BasePopup", [](auto& type) {
        type.Field("backGround", &BasePopup::backGround);
        type.Field("main", &BasePopup::main);
        // Show is overloaded, so the cast picks the form; the int form needs a name of its own,
        // ShowId.
        type.Method("Show", static_cast<void (BasePopup::*)()>(&BasePopup::Show));
        type.Method("ShowId", static_cast<void (BasePopup::*)(int)>(&BasePopup::Show));
        type.Method("Hide", &BasePopup::Hide);
    });
    TypeRegistry::Register<Popup>("Popup", [](auto& type) {
        type.Field("main", &Popup::main);
        type.Method("Show", &Popup::Show);
        type.Method("Hide", &Popup::Hide);
    });
}

}  // namespace tollip::game
