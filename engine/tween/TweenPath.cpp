#include "engine/tween/TweenPath.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace tollip {

void TweenPath::Awake() {
    tween_ = Make();
    if (!autoplay) {
        tween_.Pause();
    }
}

void TweenPath::OnDestroy() {
    tween_.Kill();
}

TweenHandle TweenPath::Make() {
    TweenHandle made = isLocal ? TweenLocalAlongPath(transform(), waypoints, duration, pathType, resolution)
                               : TweenAlongPath(transform(), waypoints, duration, pathType, resolution);
    if (lookAhead >= 0.0f) {
        made.SetLookAhead(lookAhead);
    }
    return made.SetEase(ease)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetSpeedBased(speedBased)
        .SetUpdate(ignoreTimeScale)
        .SetDelay(delay);
}

void TweenPath::Play() {
    if (!tween_.IsActive()) {
        tween_ = Make();
    }
    tween_.Play();
}

void TweenPath::Pause() {
    tween_.Pause();
}

void TweenPath::Restart() {
    tween_.Kill();
    tween_ = Make();
}

void TweenPath::Kill() {
    tween_.Kill();
}

namespace {

const bool kRegistered = TypeRegistry::Register<TweenPath>("TweenPath", [](auto& type) {
    type.Field("waypoints", &TweenPath::waypoints);
    type.Field("duration", &TweenPath::duration);
    type.Field("speedBased", &TweenPath::speedBased);
    type.Field("pathType", &TweenPath::pathType);
    type.Field("resolution", &TweenPath::resolution);
    type.Field("lookAhead", &TweenPath::lookAhead);
    type.Field("isLocal", &TweenPath::isLocal);
    type.Field("relative", &TweenPath::relative);
    type.Field("delay", &TweenPath::delay);
    type.Field("ease", &TweenPath::ease);
    type.Field("loops", &TweenPath::loops);
    type.Field("loopType", &TweenPath::loopType);
    type.Field("ignoreTimeScale", &TweenPath::ignoreTimeScale);
    type.Field("autoplay", &TweenPath::autoplay);
    type.Method("Play", &TweenPath::Play);
    type.Method("Pause", &TweenPath::Pause);
    type.Method("Restart", &TweenPath::Restart);
    type.Method("Kill", &TweenPath::Kill);
});

}  // namespace
}  // namespace tollip
