#pragma once
// Triangle lists: what a mesh collider is made of and what the navigation builder reads, and the
// built-in primitive shapes as triangles.
//
// Triangles are wound so that Cross(b - a, c - a) points out of the surface.

#include <vector>

#include "engine/core/Math.h"

namespace tollip {

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // Appends `other` with every vertex passed through `toWorld`.
    void Append(const TriangleMesh& other, const Mat4& toWorld);
};

// The built-in primitives, at their usual sizes: a unit cube, a sphere of diameter 1, a capsule
// and a cylinder 2 high and 1 across along Y, a 10 by 10 plane facing +Y and a unit quad facing -Z.
enum class PrimitiveShape { kCube, kSphere, kCapsule, kCylinder, kPlane, kQuad };

const TriangleMesh& PrimitiveMesh(PrimitiveShape shape);

// Shapes made of triangles, centred on the origin, for colliders and the navigation builder.
TriangleMesh MakeBoxMesh(const Vec3& size);
TriangleMesh MakeCapsuleMesh(float radius, float height, int axis, int segments = 12);

}  // namespace tollip
