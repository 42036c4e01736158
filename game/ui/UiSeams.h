#pragma once
// Temporary: the calls the UI building blocks make into modules still being merged.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
namespace tollip::game::ui_seams {
inline void KillTransformTweens(Transform&) {}
inline void PlayClick() {}
inline void SpringScale(Transform& target, Vec3 to, float) {
    target.SetLocalScale(to);
}
}  // namespace tollip::game::ui_seams
