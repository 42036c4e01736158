/*
 * Adapts UI components to the generic colour, fade and vector tweens. Each function captures a
 * pointer to its component, which serves both as the tween's target and as the object its getter
 * and setter lambdas work on. RegisterUiTweens hands out the same kind of accessors by looking the
 * graphic up on an object.
 */
#include "engine/tween/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ColorAccess.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace tollip {
TweenHandle TweenColor(Graphic& graphic, const Color& to, float duration) {
    Graphic* target = &graphic;
    return TweenColor(
        target, [target] { return target->color; }, [target](Color c) { target->color = c; }, to, duration);
}

TweenHandle TweenFade(Graphic& graphic, float toAlpha, float duration) {
    Graphic* target = &graphic;
    return TweenFade(
        target, [target] { return target->color; }, [target](Color c) { target->color = c; }, toAlpha,
        duration);
}

TweenHandle TweenAnchorPos(RectTransform& rect, const Vec2& to, float duration) {
    RectTransform* target = &rect;
    // The vector tween works on Vec3, so z goes in as 0 and is dropped when writing back.
    return TweenVector(
        target, [target] { return Vec3(target->anchoredPosition, 0.0f); },
        [target](Vec3 v) { target->anchoredPosition = Vec2(v.x, v.y); }, Vec3(to, 0.0f), duration);
}

void RegisterUiTweens() {
    RegisterColorAccessFinder([](GameObject& object) {
        Graphic* graphic = object.GetComponent<Graphic>();
        if (graphic == nullptr) {
            return ColorAccess{};
        }
        return ColorAccess{graphic, [graphic] { return graphic->color; },
                           [graphic](Color c) { graphic->color = c; }};
    });
}

}  // namespace tollip
