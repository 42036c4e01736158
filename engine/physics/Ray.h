#pragma once
// A half-line in world space: where a ray cast starts and the way it goes. The camera hands these
// out for screen points; `direction` is normalised on construction.

#include "engine/core/Math.h"

namespace tollip {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction = axis::kForward;

    Ray() = default;
    Ray(const Vec3& from, const Vec3& towards)
        : origin(from), direction(glm::length(towards) > 0.0f ? glm::normalize(towards) : axis::kForward) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tollip
