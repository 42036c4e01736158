/*
 * Turns the authored waypoint fields into a world or local path tween, passes it through
 * WithOptions, and registers those fields by name.
 */
#include "engine/tween/TweenPath.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace tollip {

TweenHandle TweenPath::MakeTween() {
    TweenHandle made = isLocal ? TweenLocalAlongPath(transform(), waypoints, duration, pathType, resolution)
                               : TweenAlongPath(transform(), waypoints, duration, pathType, resolution);
    // Zero or more is passed on; a negative share is this component's way of asking for no
    // turning.
    if (lookAhead >= 0.0f) {
        made.SetLookAhead(lookAhead);
    }
    return WithOptions(made);
}

void RegisterTweenPath() {
    TypeRegistry::Register<TweenPath, AuthoredTween>("TweenPath", [](auto& type) {
        type.Field("waypoints", &TweenPath::waypoints);
        type.Field("pathType", &TweenPath::pathType);
        type.Field("resolution", &TweenPath::resolution);
        type.Field("lookAhead", &TweenPath::lookAhead);
        type.Field("isLocal", &TweenPath::isLocal);
    });
}

}  // namespace tollip
