#pragma once
// TweenAnimation: an authored tween on its own object, such as the pulse of an icon or the idle
// bob of a drone. It makes its tween when it wakes, so other behaviours may kill it in their Start
// before it has moved; with `autoplay` off the tween waits for Play().
//
//   { "type": "TweenAnimation", "kind": "Scale", "endValue": [1.2, 1.2, 1.2], "duration": 0.5,
//     "loops": -1, "loopType": "Yoyo" }

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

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

class TweenAnimation : public Behaviour {
  public:
    TweenAnimationKind kind = TweenAnimationKind::Scale;
    Vec3 endValue{1.0f};
    Color endColor = Color::White();
    float endAlpha = 0.0f;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = -1;
    LoopType loopType = LoopType::Yoyo;
    bool relative = false;
    bool speedBased = false;
    bool ignoreTimeScale = false;
    bool autoplay = true;

    void Awake() override;
    void OnDestroy() override;

    // Resumes the tween, or makes it afresh from where the object is now when it was killed.
    void Play();
    void Pause();
    // Kills the tween and makes it again from the current values.
    void Restart();
    // Stops it where it is; no completion.
    void Kill();
    // Jumps to the end and completes.
    void Complete();

    const TweenHandle& tween() const { return tween_; }

  private:
    TweenHandle Make();
    TweenHandle tween_;
};

}  // namespace tollip
