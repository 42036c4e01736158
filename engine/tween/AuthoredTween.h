#pragma once
// AuthoredTween: what the authored tween components share. Each makes its tween when it wakes
// (paused unless `autoplay`), kills it when destroyed, and can be played, paused, restarted and
// killed from code or from event lists. Subclasses say what the tween is in MakeTween.

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace tollip {

class AuthoredTween : public Behaviour {
  public:
    float duration = 1.0f;  // a speed in units per second when speedBased
    bool speedBased = false;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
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

    const TweenHandle& tween() const { return tween_; }

  protected:
    virtual TweenHandle MakeTween() = 0;
    // The shared options applied to a freshly made tween.
    TweenHandle WithOptions(TweenHandle made) const;
    TweenHandle tween_;
};

}  // namespace tollip
