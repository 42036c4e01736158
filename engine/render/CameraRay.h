#pragma once
// The aiming ray a camera gives. The physics module owns the Ray type its casts take; until
// that header is part of the build this one stands in with the same shape.

#include "engine/core/Math.h"

#if __has_include("engine/physics/Ray.h")
#include "engine/physics/Ray.h"
#else
namespace tollip {
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
}  // namespace tollip
#endif
