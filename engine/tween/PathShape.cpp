/*
 * Flattens a path into points and keeps the distance travelled to each, then finds positions by
 * share of the total length. Build fills both vectors with one distance per point, and PointAt
 * relies on that when it uses one index for both. Offset leaves the distances alone, since
 * shifting the whole path changes none of them.
 */
#include "engine/tween/PathShape.h"

#include <algorithm>

namespace tollip {
namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void PathShape::Build(const Vec3& start, std::span<const Vec3> waypoints, PathType type, int resolution) {
    points_.clear();
    cumulative_.clear();
    points_.push_back(start);
    if (type == PathType::Linear || waypoints.empty()) {
        points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    } else {
        // A resolution below 1 counts as 1, which keeps the division below valid and draws each
        // segment as a straight line.
        const int steps = std::max(1, resolution);
        // Control 0 is the start and control i is waypoint i - 1.
        const size_t controlCount = waypoints.size() + 1;
        const auto control = [&](long i) -> Vec3 {
            // Ends are extended by reflection, so the curve leaves and arrives along its end segments.
            if (i < 0) {
                return 2.0f * start - waypoints[0];
            }
            if (i >= static_cast<long>(controlCount)) {
                const Vec3 last = waypoints.back();
                // With a single waypoint the start is the point before the last.
                const Vec3 beforeLast =
                    controlCount >= 2 && waypoints.size() >= 2 ? waypoints[waypoints.size() - 2] : start;
                return 2.0f * last - beforeLast;
            }
            return i == 0 ? start : waypoints[static_cast<size_t>(i - 1)];
        };
        for (long segment = 0; segment + 1 < static_cast<long>(controlCount); ++segment) {
            // Begins at 1 because the segment's first point is already stored. Three waypoints at
            // resolution 10 give 1 + 3 * 10 = 31 points.
            for (int step = 1; step <= steps; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                points_.push_back(CatmullRom(control(segment - 1), control(segment), control(segment + 1),
                                             control(segment + 2), t));
            }
        }
    }
    cumulative_.reserve(points_.size());
    float travelled = 0.0f;
    cumulative_.push_back(0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        travelled += glm::length(points_[i] - points_[i - 1]);
        cumulative_.push_back(travelled);
    }
}

void PathShape::Offset(const Vec3& delta) {
    for (Vec3& point : points_) {
        point += delta;
    }
}

Vec3 PathShape::PointAt(float share) const {
    if (points_.empty()) {
        return Vec3(0.0f);
    }
    const float total = length();
    // A path without length has no distances to search, so it jumps from first to last point at
    // share 1.
    if (total <= 0.0f || share <= 0.0f) {
        return share >= 1.0f ? points_.back() : points_.front();
    }
    if (share >= 1.0f) {
        return points_.back();
    }
    const float distance = share * total;
    // Finds the first point strictly farther than the distance. The first entry is 0, so index is
    // at least 1 and index - 1 is valid. With distances 0, 3, 10 and share 0.5, distance is 5,
    // index is 2 and t is 2 / 7.
    const auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    const size_t index = static_cast<size_t>(after - cumulative_.begin());
    // A NaN share passes the checks above and ends here.
    if (index >= points_.size()) {
        return points_.back();
    }
    const float segmentStart = cumulative_[index - 1];
    const float segmentLength = cumulative_[index] - segmentStart;
    const float t = segmentLength > 0.0f ? (distance - segmentStart) / segmentLength : 0.0f;
    return points_[index - 1] + (points_[index] - points_[index - 1]) * t;
}

Vec3 PathShape::PointAhead(float share) const {
    if (share <= 1.0f || points_.size() < 2) {
        return PointAt(share);
    }
    // Past the end: carry on along the direction of the last segment that has a length.
    size_t last = points_.size() - 1;
    size_t before = last - 1;
    // Steps back over points that coincide with the end, which would give no direction.
    while (before > 0 && glm::length(points_[last] - points_[before]) <= 1e-6f) {
        --before;
    }
    const Vec3 direction = points_[last] - points_[before];
    const float directionLength = glm::length(direction);
    if (directionLength <= 1e-6f) {
        return points_.back();
    }
    // On a path of length 10, share 1.1 lands 1 unit past the end.
    return points_.back() + direction / directionLength * ((share - 1.0f) * length());
}

}  // namespace tollip
