#pragma once
// The Recast/Detour side of navigation, one per World. Internal to engine/nav.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace tollip {

class NavMeshAgent;
class NavMeshSurface;
struct TriangleMesh;

class NavWorld {
  public:
    NavWorld();
    ~NavWorld();

    // Builds from world-space triangles; false (and no mesh) with `error` set when none is walkable.
    bool Build(const TriangleMesh& geometry, const NavMeshSurface& settings, std::string& error);
    void Clear();
    bool ready() const { return query_ != nullptr; }

    bool Locate(const Vec3& point, const Vec3& halfExtents, uint64_t& polygon, Vec3& nearest) const;
    bool FindPath(uint64_t start, const Vec3& from, const Vec3& to, const Vec3& halfExtents,
                  std::vector<Vec3>& corners) const;
    // Slides from `from` towards `to` over the surface; the polygon follows.
    Vec3 MoveAlongSurface(uint64_t& polygon, const Vec3& from, const Vec3& to) const;

  private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
};

class NavigationSystem final : public WorldSystem {
  public:
    void OnSceneActivated(Scene& scene) override { Rebuild(); }
    void OnAnimate() override;

    bool Rebuild();
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    NavWorld nav;

  private:
    std::vector<NavMeshAgent*> agents_;
};

NavigationSystem* NavigationOf(const World& world);

}  // namespace tollip
