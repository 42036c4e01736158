#pragma once
// TweenAnimation: an authored tween on its own object, such as the pulse of an icon or the idle
// bob of a drone. It makes its tween when it wakes, so other behaviours may kill it in their Start
// before it has moved; with `autoplay` off the tween waits for Play().
//
//   { "type": "TweenAnimation", "kind": "Scale", "endValue": [1.2, 1.2, 1.2], "duration": 0.5,
//     "loops": -1, "loopType": "Yoyo" }

#include "engine/core/Math.h"
#include "engine/tween/AuthoredTween.h"

namespace tollip {

enum class TweenAnimationKind {
    Move,         // world position to endValue
    LocalMove,    // local position to endValue
    Rotate,       // world rotation to endValue (Euler degrees)
    LocalRotate,  // local rotation to endValue (Euler degrees)
    Scale,        // local scale to endValue
    Color,        // the object's colour (see ColorAccess) to endColor
    Fade,         // the object's colour alpha to endAlpha
};

class TweenAnimation : public AuthoredTween {
  public:
    TweenAnimationKind kind = TweenAnimationKind::Scale;
    Vec3 endValue{1.0f};
    Color endColor = Color::White();
    float endAlpha = 0.0f;

    // A pulse or a bob loops back and forth until told otherwise.
    TweenAnimation() {
        loops = -1;
        loopType = LoopType::Yoyo;
    }

    // Jumps to the end and completes.
    void Complete();

  protected:
    TweenHandle MakeTween() override;
};

}  // namespace tollip
