/*
 * Builds the vertex and index lists of the primitive shapes. The shape functions add vertices to a
 * MeshBuilder, pass the returned indices to Triangle or Quad with the direction the face should
 * look, and end with Finish, which computes the bounds and moves the mesh out. Sphere, capsule and
 * cylinder are profiles swept round Y by BuildRevolution. PrimitiveMesh makes the whole set on its
 * first call and hands out references to it.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>

#include "engine/meta/TypeRegistry.h"

namespace tollip {
namespace {

class MeshBuilder {
  public:
    // Adds to the three lists together, so one index serves them all. Equal positions are not
    // merged, which lets faces meeting at an edge keep their own normals.
    uint32_t Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
        mesh_.positions.push_back(position);
        mesh_.normals.push_back(normal);
        mesh_.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh_.positions.size() - 1);
    }
    // Reorders the triangle, if need be, so that it faces along `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
        const Vec3& pa = mesh_.positions[a];
        const Vec3 facing = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
        // For (0, 0, 0), (1, 0, 0), (0, 1, 0) the cross product is (0, 0, 1); with outward (0, 0,
        // -1) the dot product is -1, so b and c swap.
        if (glm::dot(facing, outward) < 0.0f) {
            std::swap(b, c);
        }
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    // The corners must go round the edge in order, as the cut runs from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vec3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    MeshData Finish() {
        if (!mesh_.positions.empty()) {
            mesh_.boundsMin = mesh_.boundsMax = mesh_.positions.front();
            for (const Vec3& p : mesh_.positions) {
                mesh_.boundsMin = glm::min(mesh_.boundsMin, p);
                mesh_.boundsMax = glm::max(mesh_.boundsMax, p);
            }
        }
        return std::move(mesh_);
    }

  private:
    MeshData mesh_;
};

MeshData BuildCube() {
    MeshBuilder builder;
    const std::array<Vec3, 6> normals = {Vec3{1, 0, 0},  Vec3{-1, 0, 0}, Vec3{0, 1, 0},
                                         Vec3{0, -1, 0}, Vec3{0, 0, 1},  Vec3{0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes spanning the face.
        const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        // u is never parallel to n, so the cross product has length 1. For n = +X, u is +Y, v is
        // +Z and corner a is (0.5, -0.5, -0.5).
        const Vec3 v = glm::cross(n, u);
        const Vec3 centre = n * 0.5f;
        const uint32_t a = builder.Vertex(centre - u * 0.5f - v * 0.5f, n, {0, 0});
        const uint32_t b = builder.Vertex(centre + u * 0.5f - v * 0.5f, n, {1, 0});
        const uint32_t c = builder.Vertex(centre + u * 0.5f + v * 0.5f, n, {1, 1});
        const uint32_t d = builder.Vertex(centre - u * 0.5f + v * 0.5f, n, {0, 1});
        builder.Quad(a, b, c, d, n);
    }
    return builder.Finish();
}

// A surface of revolution about Y: `profile` gives (radius, height) from bottom to top; rings
// with radius zero close the ends.
MeshData BuildRevolution(const std::vector<Vec2>& profile, int segments, bool capEnds) {
    MeshBuilder builder;
    // Needs two or more points, with no ring's neighbours coinciding: the texture coordinate
    // divides by rows - 1, and a zero slope cannot be normalised.
    const auto rows = static_cast<int>(profile.size());
    std::vector<uint32_t> grid;
    for (int row = 0; row < rows; ++row) {
        // The normal of a ring follows the profile's slope around it.
        const Vec2 before = profile[static_cast<size_t>(std::max(row - 1, 0))];
        const Vec2 after = profile[static_cast<size_t>(std::min(row + 1, rows - 1))];
        const Vec2 slope = after - before;
        // The slope turned a quarter turn away from the axis: a straight side rising by (0, 2)
        // gives (1, 0).
        const Vec2 outward2d = glm::normalize(Vec2{slope.y, -slope.x});
        // The last column repeats the first one's positions with u = 1 instead of 0, so the
        // texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 around{std::sin(angle), 0.0f, std::cos(angle)};
            const Vec2& p = profile[static_cast<size_t>(row)];
            const Vec3 normal = glm::normalize(around * outward2d.x + Vec3{0, outward2d.y, 0});
            grid.push_back(builder.Vertex(around * p.x + Vec3{0, p.y, 0}, normal,
                                          {static_cast<float>(s) / static_cast<float>(segments),
                                           static_cast<float>(row) / static_cast<float>(rows - 1)}));
        }
    }
    const int stride = segments + 1;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int s = 0; s < segments; ++s) {
            // With 16 segments the stride is 17, so row 2, s 3 gives a = 37, b = 38, c = 55, d =
            // 54.
            const uint32_t a = grid[static_cast<size_t>(row * stride + s)];
            const uint32_t b = grid[static_cast<size_t>(row * stride + s + 1)];
            const uint32_t c = grid[static_cast<size_t>((row + 1) * stride + s + 1)];
            const uint32_t d = grid[static_cast<size_t>((row + 1) * stride + s)];
            // Taken at the middle of the segment; its length does not matter, as Triangle looks
            // only at the sign.
            const float angle = 2.0f * kPi * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            const Vec3 around{std::sin(angle), 0.0f, std::cos(angle)};
            const Vec2 slope = profile[static_cast<size_t>(row + 1)] - profile[static_cast<size_t>(row)];
            const Vec2 outward2d{slope.y, -slope.x};
            const Vec3 outward = around * outward2d.x + Vec3{0, outward2d.y, 0};
            // A ring of radius zero is a single point, where two corners coincide; only the
            // triangle that has an area is added.
            if (profile[static_cast<size_t>(row)].x == 0.0f) {
                builder.Triangle(a, c, d, outward);
            } else if (profile[static_cast<size_t>(row + 1)].x == 0.0f) {
                builder.Triangle(a, b, c, outward);
            } else {
                builder.Quad(a, b, c, d, outward);
            }
        }
    }
    if (capEnds) {
        for (const int row : {0, rows - 1}) {
            const float height = profile[static_cast<size_t>(row)].y;
            const float radius = profile[static_cast<size_t>(row)].x;
            const Vec3 normal{0, row == 0 ? -1.0f : 1.0f, 0};
            // The caps have vertices of their own, because those of the side at the same rim have
            // normals pointing away from the axis.
            const uint32_t centre = builder.Vertex({0, height, 0}, normal, {0.5f, 0.5f});
            uint32_t previous = 0;
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
                const uint32_t rim =
                    builder.Vertex({std::sin(angle) * radius, height, std::cos(angle) * radius}, normal,
                                   {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
                if (s > 0) {
                    builder.Triangle(centre, previous, rim, normal);
                }
                previous = rim;
            }
        }
    }
    return builder.Finish();
}

MeshData BuildSphere() {
    std::vector<Vec2> profile;
    const int rings = 10;
    for (int i = 0; i <= rings; ++i) {
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings) - kPi * 0.5f;
        // The poles are set to exactly zero, since the cosine of a rounded quarter turn is not,
        // and BuildRevolution compares the radius with 0.0f.
        profile.push_back({i == 0 || i == rings ? 0.0f : 0.5f * std::cos(theta), 0.5f * std::sin(theta)});
    }
    return BuildRevolution(profile, 16, false);
}

MeshData BuildCapsule() {
    std::vector<Vec2> profile;
    const int capRings = 4;
    for (int i = 0; i <= capRings; ++i) {
        const float theta = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capRings) - kPi * 0.5f;
        profile.push_back({i == 0 ? 0.0f : 0.5f * std::cos(theta), -0.5f + 0.5f * std::sin(theta)});
    }
    // The lower half ends at (0.5, -0.5) and this one starts at (0.5, 0.5); the band between them
    // forms the straight side.
    for (int i = 0; i <= capRings; ++i) {
        const float theta = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({i == capRings ? 0.0f : 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta)});
    }
    return BuildRevolution(profile, 16, false);
}

MeshData BuildCylinder() {
    return BuildRevolution({{0.5f, -1.0f}, {0.5f, 1.0f}}, 16, true);
}

MeshData BuildPlane() {
    MeshBuilder builder;
    const int cells = 10;
    const Vec3 up{0, 1, 0};
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            builder.Vertex({static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f}, up,
                           {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Relies on the vertices being added row by row along x: at(3, 2) is 2 * 11 + 3 = 25.
            const auto at = [&](int i, int j) { return static_cast<uint32_t>(j * (cells + 1) + i); };
            builder.Quad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1), up);
        }
    }
    return builder.Finish();
}

MeshData BuildQuad() {
    MeshBuilder builder;
    const Vec3 back{0, 0, -1};
    const uint32_t a = builder.Vertex({-0.5f, -0.5f, 0}, back, {0, 0});
    const uint32_t b = builder.Vertex({0.5f, -0.5f, 0}, back, {1, 0});
    const uint32_t c = builder.Vertex({0.5f, 0.5f, 0}, back, {1, 1});
    const uint32_t d = builder.Vertex({-0.5f, 0.5f, 0}, back, {0, 1});
    builder.Quad(a, b, c, d, back);
    return builder.Finish();
}

}  // namespace

const MeshData& PrimitiveMesh(PrimitiveType type) {
    // The order must match PrimitiveType, whose value is the index.
    static const std::array<MeshData, 6> meshes = {BuildCube(),    BuildSphere(), BuildCylinder(),
                                                   BuildCapsule(), BuildPlane(),  BuildQuad()};
    const auto index = static_cast<size_t>(type);
    // A value outside the enum falls back to the cube; a negative one becomes a huge index.
    return meshes[index < meshes.size() ? index : 0];
}

void RegisterMesh() {
    TypeRegistry::RegisterEnum<PrimitiveType>("PrimitiveType");
}

}  // namespace tollip
