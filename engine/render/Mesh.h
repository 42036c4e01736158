#pragma once
// The built-in meshes. Sizes follow the usual engine conventions: a unit cube, a sphere of
// diameter 1, a cylinder and a capsule 2 tall and 1 across (both along Y), a 10 × 10 plane in XZ
// facing +Y, and a unit quad in XY facing −Z (towards a camera that looks along +Z).
//
// Triangles wind so that the cross product (b − a) × (c − a) points out of the surface.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace tollip {

enum class PrimitiveType { kCube, kSphere, kCylinder, kCapsule, kPlane, kQuad };

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    Vec3 boundsMin{0.0f};
    Vec3 boundsMax{0.0f};
};

// Built once, on first use.
const MeshData& PrimitiveMesh(PrimitiveType type);

}  // namespace tollip
