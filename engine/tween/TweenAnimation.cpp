/*
 * Builds the tween that an authored component describes: MakeTween picks the factory for the kind,
 * hands it the matching end value and applies the shared options through WithOptions.
 * AuthoredTween calls it on waking, on Restart and when Play finds no live tween, so edited fields
 * take effect at the next of these calls.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/ColorAccess.h"
#include "engine/tween/Tweens.h"

namespace tollip {

TweenHandle TweenAnimation::MakeTween() {
    Transform& own = transform();
    TweenHandle made;
    switch (kind) {
        case TweenAnimationKind::Move:
            made = TweenMove(own, endValue, duration);
            break;
        case TweenAnimationKind::LocalMove:
            made = TweenLocalMove(own, endValue, duration);
            break;
        case TweenAnimationKind::Rotate:
            made = TweenRotate(own, endValue, duration);
            break;
        case TweenAnimationKind::LocalRotate:
            made = TweenLocalRotate(own, endValue, duration);
            break;
        case TweenAnimationKind::Scale:
            made = TweenScale(own, endValue, duration);
            break;
        case TweenAnimationKind::Color:
        case TweenAnimationKind::Fade: {
            ColorAccess access = FindColorAccess(gameObject());
            // Access counts as found only with a target, a getter and a setter. Otherwise an empty
            // handle goes back without options, as there is no tween to set up.
            if (!access) {
                Log::Warning(
                    "TweenAnimation: '" + gameObject().name() + "' has nothing with a colour to tween", this);
                return {};
            }
            // Only the chosen branch is evaluated, so the getter and setter are moved out once.
            made = kind == TweenAnimationKind::Color ? TweenColor(access.target, std::move(access.get),
                                                                  std::move(access.set), endColor, duration)
                                                     : TweenFade(access.target, std::move(access.get),
                                                                 std::move(access.set), endAlpha, duration);
            break;
        }
    }
    return WithOptions(made);
}

void TweenAnimation::Complete() {
    tween_.Complete();
}

void RegisterTweenAnimation() {
    TypeRegistry::RegisterEnum<TweenAnimationKind>("TweenAnimationKind");
    // Naming AuthoredTween as the base leaves only this class's own members to list here.
    TypeRegistry::Register<TweenAnimation, AuthoredTween>("TweenAnimation", [](auto& type) {
        type.Field("kind", &TweenAnimation::kind);
        type.Field("endValue", &TweenAnimation::endValue);
        type.Field("endColor", &TweenAnimation::endColor);
        type.Field("endAlpha", &TweenAnimation::endAlpha);
        type.Method("Complete", &TweenAnimation::Complete);
    });
}

}  // namespace tollip
