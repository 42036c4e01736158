/*
 * Passes each pointer event to Button first and then raises the matching event list; release and
 * exit also play the spring. Awake captures the scale that every spring starts from and returns
 * to, so it has to run before a pointer event reaches PressEffect. spring_ holds the latest spring
 * so that the next one can replace it.
 */
#include "game/ui/ButtonEffectLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundControl.h"

namespace tollip::game {
void ButtonEffectLogic::Awake() {
    initScale = transform().localScale();
}

void ButtonEffectLogic::OnDestroy() {
    Button::OnDestroy();
    // This goes by transform and not through spring_, so it also reaches tweens that other code
    // started on this transform.
    tollip::KillTweens(&transform());
}

void ButtonEffectLogic::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    onDown.Invoke();
    if (SoundControl::instance) {
        SoundControl::instance->PlayShot(SoundControl::instance->click, 1.0f);
    }
}

void ButtonEffectLogic::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    onUp.Invoke();
    PressEffect();
}

void ButtonEffectLogic::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    onEnter.Invoke();
}

void ButtonEffectLogic::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    onExit.Invoke();
    PressEffect();
}

void ButtonEffectLogic::PressEffect() {
    if (!hasEffect) {
        return;
    }
    // Only our own spring is stopped: other tweens on this transform are someone else's.
    spring_.Kill();
    // With a creation scale of 2 the button jumps to 1.8 and eases back to 2 over 0.4 s.
    transform().SetLocalScale(initScale * kPressedScale);
    spring_ = tollip::TweenScale(transform(), initScale, kSpringSeconds).SetEase(Ease::OutElastic);
}

void RegisterButtonEffectLogic() {
    TypeRegistry::Register<ButtonEffectLogic, Button>("ButtonEffectLogic", [](auto& type) {
        type.Field("hasEffect", &ButtonEffectLogic::hasEffect);
        type.Field("onEnter", &ButtonEffectLogic::onEnter);
        type.Field("onDown", &ButtonEffectLogic::onDown);
        type.Field("onExit", &ButtonEffectLogic::onExit);
        type.Field("onUp", &ButtonEffectLogic::onUp);
    });
}

}  // namespace tollip::game
