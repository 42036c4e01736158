#pragma once
// PathShape: a path through waypoints, flattened into a polyline so that a point can be found by
// the distance travelled along it. Path tweens move at an even speed along the whole path.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace tollip {

class PathShape {
  public:
    // Rebuilds the shape from `start` through every waypoint. A Catmull-Rom path is sampled
    // `resolution` times per segment; a linear one keeps its corners. Reuses its storage.
    void Build(const Vec3& start, std::span<const Vec3> waypoints, PathType type, int resolution);
    void Offset(const Vec3& delta);

    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    bool empty() const { return points_.empty(); }
    Vec3 start() const { return points_.empty() ? Vec3(0.0f) : points_.front(); }
    Vec3 end() const { return points_.empty() ? Vec3(0.0f) : points_.back(); }

    // The point `share` (0..1) of the length along; clamped to the ends.
    Vec3 PointAt(float share) const;
    // The point `share` along, where shares past 1 carry on along the last segment's direction.
    Vec3 PointAhead(float share) const;

  private:
    std::vector<Vec3> points_;
    std::vector<float> cumulative_;  // distance from the start to each point
};

}  // namespace tollip
