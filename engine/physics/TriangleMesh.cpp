/*
 * Builds triangle lists for boxes, capsules, cylinders and flat squares, and joins meshes under a
 * transform. The shape makers produce corner points and leave the winding to AddFacing, which
 * flips a triangle whose normal disagrees with a given outward direction. Round shapes come from
 * Revolve, which sweeps a profile of rings about an axis. PrimitiveMesh keeps one shared copy of
 * each built-in shape.
 */
#include "engine/physics/TriangleMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tollip {

namespace {

// Adds a triangle wound so that its normal points along `outward`.
void AddFacing(TriangleMesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward) {
    // A negative dot product means the normal points inwards, so two corners are swapped. A
    // triangle with no area gives 0 and keeps its order.
    if (glm::dot(Cross(b - a, c - a), outward) < 0.0f) {
        mesh.AddTriangle(a, c, b);
    } else {
        mesh.AddTriangle(a, b, c);
    }
}

void AddQuad(TriangleMesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             const Vec3& outward) {
    // Splits along the diagonal a to c, so the corners must be given in order around the edge, in
    // either direction.
    AddFacing(mesh, a, b, c, outward);
    AddFacing(mesh, a, c, d, outward);
}

// The other two coordinates follow in cyclic order: for axis 1, `along` is y, `u` is z and `v` is
// x.
Vec3 AlongAxis(int axis, float along, float u, float v) {
    Vec3 point{0.0f};
    point[axis] = along;
    point[(axis + 1) % 3] = u;
    point[(axis + 2) % 3] = v;
    return point;
}

// A surface of revolution about `axis`: rings of (height, radius) pairs from one end to the other.
TriangleMesh Revolve(const std::vector<std::pair<float, float>>& rings, int axis, int segments) {
    TriangleMesh mesh;
    const auto at = [&](size_t ring, int segment) {
        // Segment `segments` is a full turn and meets segment 0 again, which closes the surface
        // without wrapping the index.
        const float angle = 2.0f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
        const auto [height, radius] = rings[ring];
        return AlongAxis(axis, height, radius * std::cos(angle), radius * std::sin(angle));
    };
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const Vec3 a = at(ring, segment);
            const Vec3 b = at(ring, segment + 1);
            const Vec3 c = at(ring + 1, segment + 1);
            const Vec3 d = at(ring + 1, segment);
            // Every revolved shape is convex about the origin, so a face's centroid points out of it.
            const auto facing = [](const Vec3& x, const Vec3& y, const Vec3& z) {
                return (x + y + z) / 3.0f;
            };
            // Where a ring has radius 0 its corners coincide and one triangle of the quad
            // collapses to a line; such triangles are left out.
            if (glm::length(a - b) > 1e-6f && glm::length(b - c) > 1e-6f && glm::length(a - c) > 1e-6f) {
                AddFacing(mesh, a, b, c, facing(a, b, c));
            }
            if (glm::length(a - c) > 1e-6f && glm::length(c - d) > 1e-6f && glm::length(a - d) > 1e-6f) {
                AddFacing(mesh, a, c, d, facing(a, c, d));
            }
        }
    }
    return mesh;
}

TriangleMesh MakeCylinderMesh(float radius, float height, int segments) {
    const float half = height * 0.5f;
    // The rings of radius 0 at both ends make the flat caps, so the three bands are cap, wall and
    // cap.
    return Revolve({{-half, 0.0f}, {-half, radius}, {half, radius}, {half, 0.0f}}, 1, segments);
}

TriangleMesh MakePlaneMesh(float width, const Vec3& normal) {
    TriangleMesh mesh;
    const float h = width * 0.5f;
    // A normal with a y part lays the square in the XZ plane, and otherwise it stands in XY. The
    // normal also picks the side it faces.
    if (normal.y != 0.0f) {
        AddQuad(mesh, {-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}, normal);
    } else {
        AddQuad(mesh, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, normal);
    }
    return mesh;
}

}  // namespace

void TriangleMesh::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    // Corners are not shared between triangles, so each call adds three vertices and the indices
    // start at the old vertex count.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void TriangleMesh::Append(const TriangleMesh& other, const Mat4& toWorld) {
    const int base = static_cast<int>(vertices.size());
    for (const Vec3& vertex : other.vertices) {
        vertices.push_back(Vec3(toWorld * Vec4(vertex, 1.0f)));
    }
    // A mirroring transform turns the triangles inside out; keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    // Indices are shifted past the vertices already here: with 8 present, index 2 becomes 10.
    // Leftover indices that do not make a whole triangle are ignored.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
}

TriangleMesh MakeBoxMesh(const Vec3& size) {
    TriangleMesh mesh;
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const float along = h[axis] * side;
            const float u = h[(axis + 1) % 3];
            const float v = h[(axis + 2) % 3];
            // The outward direction uses `side`, not `along`, so a box with no thickness on this
            // axis still gets two faces looking opposite ways.
            AddQuad(mesh, AlongAxis(axis, along, -u, -v), AlongAxis(axis, along, u, -v),
                    AlongAxis(axis, along, u, v), AlongAxis(axis, along, -u, v),
                    AlongAxis(axis, side, 0.0f, 0.0f));
        }
    }
    return mesh;
}

TriangleMesh MakeCapsuleMesh(float radius, float height, int axis, int segments) {
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below the
    // diameter gives 0, which is a sphere; the two middle rings then coincide and Revolve drops
    // the empty band between them.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<std::pair<float, float>> rings;
    // With the default 12 segments each cap has 3 bands, so 4 rings, from the pole to the widest
    // ring.
    const int capRings = std::max(segments / 4, 2);
    for (int i = 0; i <= capRings; ++i) {
        const float angle = -0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(capRings);
        rings.emplace_back(-straight + radius * std::sin(angle), radius * std::cos(angle));
    }
    for (int i = 0; i <= capRings; ++i) {
        const float angle = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(capRings);
        rings.emplace_back(straight + radius * std::sin(angle), radius * std::cos(angle));
    }
    return Revolve(rings, std::clamp(axis, 0, 2), segments);
}

const TriangleMesh& PrimitiveMesh(PrimitiveShape shape) {
    // The order must match PrimitiveShape, which indexes it. Built on the first call and kept, so
    // the returned reference stays valid while the program runs.
    static const std::array<TriangleMesh, 6> meshes = {
        MakeBoxMesh(Vec3(1.0f)),         MakeCapsuleMesh(0.5f, 1.0f, 1),
        MakeCapsuleMesh(0.5f, 2.0f, 1),  MakeCylinderMesh(0.5f, 2.0f, 16),
        MakePlaneMesh(10.0f, axis::kUp), MakePlaneMesh(1.0f, -axis::kForward),
    };
    const auto index = static_cast<size_t>(shape);
    // A value outside the enum gets the cube.
    return meshes[index < meshes.size() ? index : 0];
}

}  // namespace tollip
