/*
 * Answers static navigation queries for whichever world is current by handing them to that world's
 * navigation system, and returns false when there is no world, system or mesh.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/World.h"
#include "engine/nav/internal/NavWorld.h"

namespace tollip {

namespace {
NavigationSystem* Current() {
    World* world = World::currentOrNull();
    return world != nullptr ? NavigationOf(*world) : nullptr;
}
}  // namespace

bool NavMesh::Build() {
    NavigationSystem* system = Current();
    return system != nullptr && system->Rebuild();
}

bool NavMesh::available() {
    const NavigationSystem* system = Current();
    return system != nullptr && system->nav.ready();
}

bool NavMesh::SamplePosition(const Vec3& point, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    const NavigationSystem* system = Current();
    uint64_t polygon = 0;
    Vec3 nearest{0.0f};
    // Locate searches by box, whose corners reach farther than maxDistance, so the length is
    // tested too: with maxDistance 1, a point off by (0.9, 0, 0.9) is about 1.27 away and is
    // refused.
    if (system == nullptr || !system->nav.Locate(point, Vec3(maxDistance), polygon, nearest) ||
        glm::length(nearest - point) > maxDistance) {
        return false;
    }
    hit = {nearest, glm::length(nearest - point), true};
    return true;
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
    corners.clear();
    const NavigationSystem* system = Current();
    uint64_t start = 0;
    Vec3 startPoint{0.0f};
    const Vec3 reach{2.0f, 4.0f, 2.0f};
    // FindPath needs a starting polygon, so `from` is snapped to the mesh first.
    return system != nullptr && system->nav.Locate(from, reach, start, startPoint) &&
           system->nav.FindPath(start, startPoint, to, reach, corners);
}

}  // namespace tollip
