#pragma once
// Tweens of UI elements: the colour and alpha of an image or text, and the anchored position of a
// rectangle. Each is an ordinary getter/setter tween aimed at the component, so it is killed with
// KillTweens(&image) and ends silently when the element is destroyed.
//
// Also lets authored colour and fade tweens (TweenAnimation) find an object's image or text.

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace tollip {

class Graphic;
class RectTransform;

TweenHandle TweenColor(Graphic& graphic, const Color& to, float duration);
TweenHandle TweenFade(Graphic& graphic, float toAlpha, float duration);
TweenHandle TweenAnchorPos(RectTransform& rect, const Vec2& to, float duration);

}  // namespace tollip
