/*
 * Carries one tween handle through a component's life. Awake, Play and Restart obtain the tween
 * from the subclass's MakeTween, which can pass it through WithOptions to apply the authored
 * fields.
 */
#include "engine/tween/AuthoredTween.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip {

void AuthoredTween::Awake() {
    tween_ = MakeTween();
    if (!autoplay) {
        tween_.Pause();
    }
}

void AuthoredTween::OnDestroy() {
    tween_.Kill();
}

void AuthoredTween::Play() {
    // A handle whose tween is gone has nothing to resume, so a new tween is made first.
    if (!tween_.IsActive()) {
        tween_ = MakeTween();
    }
    tween_.Play();
}

void AuthoredTween::Pause() {
    tween_.Pause();
}

void AuthoredTween::Restart() {
    // Without this the old tween would go on running beside the new one. Unlike Awake, Restart
    // does not look at autoplay.
    tween_.Kill();
    tween_ = MakeTween();
}

void AuthoredTween::Kill() {
    tween_.Kill();
}

// Needs a tween that has not started, because the relative, speed-based and delay setters ignore
// one that has.
TweenHandle AuthoredTween::WithOptions(TweenHandle made) const {
    return made.SetEase(ease)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetSpeedBased(speedBased)
        .SetUpdate(ignoreTimeScale)
        .SetDelay(delay);
}

void RegisterAuthoredTween() {
    TypeRegistry::Register<AuthoredTween>("AuthoredTween", [](auto& type) {
        type.Field("duration", &AuthoredTween::duration);
        type.Field("speedBased", &AuthoredTween::speedBased);
        type.Field("delay", &AuthoredTween::delay);
        type.Field("ease", &AuthoredTween::ease);
        type.Field("loops", &AuthoredTween::loops);
        type.Field("loopType", &AuthoredTween::loopType);
        type.Field("relative", &AuthoredTween::relative);
        type.Field("ignoreTimeScale", &AuthoredTween::ignoreTimeScale);
        type.Field("autoplay", &AuthoredTween::autoplay);
        type.Method("Play", &AuthoredTween::Play);
        type.Method("Pause", &AuthoredTween::Pause);
        type.Method("Restart", &AuthoredTween::Restart);
        type.Method("Kill", &AuthoredTween::Kill);
    });
}

}  // namespace tollip
