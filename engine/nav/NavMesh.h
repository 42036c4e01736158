#pragma once
// NavMesh: the current world's navigation mesh and the questions it answers.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tollip {

struct NavMeshHit {
    Vec3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
  public:
    // Rebuilds the mesh from the active NavMeshSurfaces now (scene activation does this by itself).
    // false, with the reason logged, when there is nothing walkable.
    static bool Build();
    static bool available();

    // The nearest point on the mesh within maxDistance of `point`.
    static bool SamplePosition(const Vec3& point, NavMeshHit& hit, float maxDistance);
    // The corners of the shortest way over the mesh, both ends included; false when either end is off
    // the mesh. A goal that cannot be reached gives the way to the nearest reachable point.
    static bool CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);
};

}  // namespace tollip
