/*
 * Builds a navigation mesh from collider triangles with Recast, answers queries on it with Detour,
 * and advances the agents. Rebuild gathers the triangles under the active surfaces and hands them
 * to Build, which voxelises them, filters out what an agent cannot stand on, traces polygons and
 * packs them into a single Detour tile. The old mesh is dropped before the work starts and the new
 * mesh and query are stored only once both are ready, so after a failed build Locate and FindPath
 * return false. A polygon reference from Locate is the starting point for FindPath and
 * MoveAlongSurface, with 0 standing for none.
 */
#include "engine/nav/internal/NavWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tollip {

namespace {

// Build sets this flag on walkable polygons and the query filter demands it; if the two disagreed,
// queries would find no polygon.
constexpr unsigned short kWalkableFlag = 1;
// Detour still reports success when a result is cut off at these sizes. A corridor longer than 512
// polygons then ends short of the goal, and FindPath treats it like a goal that cannot be reached.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;

// Recast's intermediate products, freed together whatever step fails.
struct Intermediates {
    // Recast's free functions accept null, so starting from null lets Build return at any stage
    // with only some of these allocated.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polygons = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~Intermediates() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

bool Succeeded(dtStatus status) {
    return dtStatusSucceed(status);
}

}  // namespace

// Detour allocates its objects through its own allocator, so they have to go back through it and
// not through delete.
void NavWorld::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavWorld::NavWorld() : filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(kWalkableFlag);
    filter_->setExcludeFlags(0);
}

NavWorld::~NavWorld() = default;

void NavWorld::Clear() {
    // The query keeps a raw pointer to the mesh, so it is released first.
    query_.reset();
    mesh_.reset();
}

bool NavWorld::Build(const TriangleMesh& geometry, const NavMeshSurface& settings, std::string& error) {
    Clear();
    // This has to come before vertices[0] is read below.
    if (geometry.triangleCount() == 0) {
        error = "no solid colliders under any NavMeshSurface";
        return false;
    }
    // The lower bound keeps the derived cell size above zero, since other sizes are divided by it.
    const float radius = std::max(settings.agentRadius, 0.01f);
    rcConfig config{};
    config.cs = settings.cellSize > 0.0f ? settings.cellSize : radius / 3.0f;
    // Voxelising puts the mesh up to one cell height above the ground; keep that a few centimetres,
    // within the 13 bits a span's height has.
    float low[3];
    float high[3];
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), low, high);
    // A radius of 0.5 gives cells about 0.167 wide and 0.042 high. The second term caps the level
    // at 4000 height steps, well under the 8191 that 13 bits hold: a level 400 high gets cells 0.1
    // high instead.
    config.ch = std::max(config.cs * 0.25f, (high[1] - low[1]) / 4000.0f);
    config.walkableSlopeAngle = std::clamp(settings.maxSlope, 0.0f, 89.0f);
    // Height and radius round up and climb rounds down, so rounding errs towards more clearance
    // and lower steps. A stepHeight of 0.4 with cells 0.0417 high is 9.6 steps and becomes 9, or
    // about 0.375.
    config.walkableHeight = static_cast<int>(std::ceil(std::max(settings.agentHeight, 0.1f) / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(std::max(settings.stepHeight, 0.0f) / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(radius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells, so they shrink with the cell size: at cells 0.167 wide, 64 cells
    // cover about 1.8 square metres. Smaller isolated patches are dropped, and regions under 400
    // cells are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour accepts at most six vertices per polygon, so a higher number would make
    // dtCreateNavMeshData fail.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;

    const float* vertices = &geometry.vertices[0].x;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int* triangles = geometry.indices.data();
    const int triangleCount = geometry.triangleCount();
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Widening before the multiplication keeps the check itself from overflowing int. At cells
    // 0.167 wide the limit is a square a little over 1000 metres on a side.
    if (static_cast<long long>(config.width) * config.height > 40'000'000LL) {
        error = "the walkable area is too large for its cell size; raise NavMeshSurface.cellSize";
        return false;
    }

    // false turns off Recast's own logging and timers; failures are told through error instead.
    rcContext context(false);
    Intermediates built;
    built.solid = rcAllocHeightfield();
    if (!rcCreateHeightfield(&context, *built.solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch)) {
        error = "out of memory for the heightfield";
        return false;
    }
    // Triangles start as not walkable and only those within the slope limit are marked. Steeper
    // ones are still rasterised, which is how walls come to block the way.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles,
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount,
                              *built.solid, config.walkableClimb)) {
        error = "could not rasterise the geometry";
        return false;
    }
    // The order matters: this first pass makes low obstacles on walkable ground walkable, and the
    // next two take away ledges and places without headroom. Run last, it could bring back spans
    // they had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *built.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *built.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *built.solid);

    built.compact = rcAllocCompactHeightfield();
    // Each call needs the result of the one before, and || stops at the first failure. Eroding by
    // the agent's radius lets later queries treat the agent as a point, and the regions are grown
    // from the distance field.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *built.solid,
                                   *built.compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *built.compact) ||
        !rcBuildDistanceField(&context, *built.compact) ||
        !rcBuildRegions(&context, *built.compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "could not build the walkable regions";
        return false;
    }
    built.contours = rcAllocContourSet();
    built.polygons = rcAllocPolyMesh();
    built.detail = rcAllocPolyMeshDetail();
    // The detail mesh adds height samples inside the polygons, which getPolyHeight uses later to
    // follow uneven ground.
    if (!rcBuildContours(&context, *built.compact, config.maxSimplificationError, config.maxEdgeLen,
                         *built.contours) ||
        !rcBuildPolyMesh(&context, *built.contours, config.maxVertsPerPoly, *built.polygons) ||
        !rcBuildPolyMeshDetail(&context, *built.polygons, *built.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *built.detail)) {
        error = "could not build the polygons";
        return false;
    }
    rcPolyMesh& polygons = *built.polygons;
    // Recast does not count an empty result as an error. Without this test dtCreateNavMeshData
    // would fail on it, and the message would wrongly speak of too many polygons.
    if (polygons.npolys == 0) {
        error = "nothing under the NavMeshSurfaces is walkable for an agent of this size";
        return false;
    }
    // Recast leaves the flags at zero for the caller to fill in, and the filter rejects a polygon
    // whose flags are zero.
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = built.detail->meshes;
    params.detailVerts = built.detail->verts;
    params.detailVertsCount = built.detail->nverts;
    params.detailTris = built.detail->tris;
    params.detailTriCount = built.detail->ntris;
    // Detour takes these three in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = radius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // The polygons are copied into data, so the Recast products can be freed when this function
    // returns.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "too many polygons for one navigation tile; raise NavMeshSurface.cellSize";
        return false;
    }
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns data once init succeeds; until then it is ours, hence
    // the dtFree on failure.
    if (!Succeeded(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "could not set up the navigation mesh";
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    // The second argument is the number of nodes a search may use. One that runs out still gives a
    // partial path, which FindPath follows to its last polygon.
    if (!Succeeded(query->init(mesh.get(), 4096))) {
        error = "could not set up navigation queries";
        return false;
    }
    // Moving the owner does not move the mesh itself, so the pointer held by the query stays good.
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    return true;
}

bool NavWorld::Locate(const Vec3& point, const Vec3& halfExtents, uint64_t& polygon, Vec3& nearest) const {
    if (!query_) {
        return false;
    }
    dtPolyRef ref = 0;
    float found[3];
    // Detour reports success with a reference of 0 when no polygon lies in the box, so both are
    // tested. polygon and nearest are written only on success.
    if (!Succeeded(query_->findNearestPoly(&point.x, &halfExtents.x, filter_.get(), &ref, found)) ||
        ref == 0) {
        return false;
    }
    polygon = ref;
    nearest = {found[0], found[1], found[2]};
    return true;
}

bool NavWorld::FindPath(uint64_t start, const Vec3& from, const Vec3& to, const Vec3& halfExtents,
                        std::vector<Vec3>& corners) const {
    corners.clear();
    uint64_t goal = 0;
    Vec3 goalPoint{0.0f};
    if (!query_ || start == 0 || !Locate(to, halfExtents, goal, goalPoint)) {
        return false;
    }
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    // This gives a corridor of polygons, not points; findStraightPath below pulls it tight into
    // corners. from must lie on the start polygon, which holds for a pair that came from Locate or
    // MoveAlongSurface.
    if (!Succeeded(query_->findPath(static_cast<dtPolyRef>(start), static_cast<dtPolyRef>(goal), &from.x,
                                    &goalPoint.x, filter_.get(), path, &count, kMaxPathPolygons)) ||
        count == 0) {
        return false;
    }
    Vec3 end = goalPoint;
    if (path[count - 1] != static_cast<dtPolyRef>(goal)) {
        // The goal cannot be reached: walk to the nearest point of the last polygon we can reach.
        float closest[3];
        bool inside = false;
        query_->closestPointOnPoly(path[count - 1], &goalPoint.x, closest, &inside);
        end = {closest[0], closest[1], closest[2]};
    }
    float straight[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int cornerCount = 0;
    if (!Succeeded(query_->findStraightPath(&from.x, &end.x, path, count, straight, flags, refs, &cornerCount,
                                            kMaxCorners))) {
        return false;
    }
    // Corners are packed as x, y, z, so corner 2 starts at straight[6].
    for (int i = 0; i < cornerCount; ++i) {
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    }
    return !corners.empty();
}

Vec3 NavWorld::MoveAlongSurface(uint64_t& polygon, const Vec3& from, const Vec3& to) const {
    if (!query_ || polygon == 0) {
        return from;
    }
    float result[3];
    dtPolyRef visited[16];
    int visitedCount = 0;
    if (!Succeeded(query_->moveAlongSurface(static_cast<dtPolyRef>(polygon), &from.x, &to.x, filter_.get(),
                                            result, visited, &visitedCount, 16)) ||
        visitedCount == 0) {
        return from;
    }
    // The result lies in the last polygon visited. Handing it back lets the next step start there
    // without another search.
    polygon = visited[visitedCount - 1];
    // moveAlongSurface slides along the mesh's edges but does not fit the height to the surface,
    // so it is looked up separately. If that fails, the height it returned is kept.
    float height = result[1];
    if (Succeeded(query_->getPolyHeight(visited[visitedCount - 1], result, &height))) {
        result[1] = height;
    }
    return {result[0], result[1], result[2]};
}

// ----------------------------------------------------------------------------------------------

NavigationSystem* NavigationOf(const World& world) {
    return world.GetSystem<NavigationSystem>();
}

bool NavigationSystem::Rebuild() {
    std::vector<NavMeshSurface*> surfaces;
    for (GameObject* object : world().AllObjects()) {
        if (auto* surface = object->GetComponent<NavMeshSurface>();
            surface != nullptr && surface->isActiveAndEnabled()) {
            surfaces.push_back(surface);
        }
    }
    if (surfaces.empty()) {
        // A level without surfaces is a normal case: the former mesh goes and nothing is logged.
        nav.Clear();
        return false;
    }
    TriangleMesh geometry;
    for (const NavMeshSurface* surface : surfaces) {
        for (const Collider* collider : surface->gameObject().GetComponentsInChildren<Collider>()) {
            const Rigidbody* body = collider->attachedRigidbody();
            // A dynamic body may move away later, and the hole it had carved would stay in the
            // mesh. Kinematic bodies are kept at the place they have now.
            if (collider->isTrigger() || !collider->isActiveAndEnabled() ||
                (body != nullptr && !body->isKinematic())) {
                continue;
            }
            collider->AppendWorldTriangles(geometry);
        }
    }
    std::string error;
    // The first surface in the order of AllObjects supplies the agent sizes, and the warning is
    // attached to it.
    if (!nav.Build(geometry, *surfaces.front(), error)) {
        Log::Warning("Navigation mesh not built: " + error, surfaces.front());
        return false;
    }
    return true;
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    // An agent listed twice would be advanced twice in a frame.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        agents_.push_back(&agent);
    }
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void NavigationSystem::OnAnimate() {
    const float seconds = Time::deltaTime();
    // Works on a copy so that agents added or removed during the loop cannot upset the iteration;
    // each is tested again just before its turn.
    const std::vector<Ref<NavMeshAgent>> agents(agents_.begin(), agents_.end());
    for (const Ref<NavMeshAgent>& agent : agents) {
        if (agent && agent->isActiveAndEnabled()) {
            agent->Advance(seconds);
        }
    }
}

// Without this registration NavigationOf would have no system to find, and agents would stay where
// they are.
void RegisterNavWorld() {
    // Navigation steps agents after the animators have moved things this frame.
    RegisterWorldSystem(600, [] { return std::make_unique<NavigationSystem>(); });
    TypeRegistry::Register<NavMeshSurface, Behaviour>("NavMeshSurface", [](auto& type) {
        type.Field("agentRadius", &NavMeshSurface::agentRadius);
        type.Field("agentHeight", &NavMeshSurface::agentHeight);
        type.Field("maxSlope", &NavMeshSurface::maxSlope);
        type.Field("stepHeight", &NavMeshSurface::stepHeight);
        type.Field("cellSize", &NavMeshSurface::cellSize);
    });
}

}  // namespace tollip
