#include "game/ui/ButtonEffectLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/meta/TypeRegistry.h"
#include "game/ui/UiSeams.h"

namespace tollip::game {
namespace {
const bool kRegistered =
    TypeRegistry::Register<ButtonEffectLogic, Button>("ButtonEffectLogic", [](auto& type) {
        type.Field("hasEffect", &ButtonEffectLogic::hasEffect);
        type.Field("onEnter", &ButtonEffectLogic::onEnter);
        type.Field("onDown", &ButtonEffectLogic::onDown);
        type.Field("onExit", &ButtonEffectLogic::onExit);
        type.Field("onUp", &ButtonEffectLogic::onUp);
    });
}  // namespace

void ButtonEffectLogic::Awake() {
    (void)kRegistered;
    initScale = transform().localScale();
}

void ButtonEffectLogic::OnDestroy() {
    Button::OnDestroy();
    ui_seams::KillTransformTweens(transform());
}

void ButtonEffectLogic::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    onDown.Invoke();
    ui_seams::PlayClick();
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
    Transform& own = transform();
    // Killed first so a spring still running cannot overwrite the restart.
    ui_seams::KillTransformTweens(own);
    own.SetLocalScale(initScale * kPressedScale);
    ui_seams::SpringScale(own, initScale, kSpringSeconds);
}

}  // namespace tollip::game
