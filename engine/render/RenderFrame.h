#pragma once
// What one frame draws, gathered from the scene by the render system and handed to a backend:
// per camera, its view, the meshes, lights and camera-facing triangles (lines and particles)
// it sees; then the screen overlay (the UI), in pixels from the bottom-left corner.
//
// Everything here is plain data: a backend reads it and keeps nothing but GPU copies of meshes
// and textures.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace tollip {

class Texture;

struct MeshDraw {
    PrimitiveType mesh = PrimitiveType::kCube;
    Mat4 model{1.0f};
    Color color = Color::White();
    Color emission = Color::Clear();
    const Texture* texture = nullptr;  // null: untextured
    Vec2 textureOffset{0.0f};
    Vec2 textureScale{1.0f};
    float tileSize = 0.0f;  // metres per repeat of the texture; 0 stretches it over each face
    bool unlit = false;     // its colour as it is, whatever the lights
    // The lights of the view that reach this mesh's bounding sphere: bit i is lights[i].
    uint32_t lights = ~0u;
};

struct LightDraw {
    int type = 0;  // LightType
    Vec3 position{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Vec3 radiance{1.0f};  // colour × intensity
    float range = 10.0f;
    float cosHalfAngle = 0.0f;
};

struct ColoredVertex {
    Vec3 position{0.0f};
    Color color = Color::White();
};

inline constexpr int kMaxViewLights = 32;

struct CameraView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    Color background = Color::Black();
    bool clearColor = true;
    bool clearDepth = true;
    LightingEnvironment environment;
    std::vector<MeshDraw> meshes;
    // At most kMaxViewLights: the directional ones first, then the nearest to the camera of
    // those whose reach touches the view.
    std::vector<LightDraw> lights;
    std::vector<ColoredVertex> triangles;  // lines and particles, three vertices each

    void Clear() {
        meshes.clear();
        lights.clear();
        triangles.clear();
    }
};

// Whether a light reaches a sphere: directional lights reach everything, the others as far as
// their range, and a spot only within its cone (widened by the sphere's size).
bool LightReaches(const LightDraw& light, const Vec3& centre, float radius);

// A rectangle of the screen overlay, in pixels from the bottom-left corner, drawn in order.
struct OverlayQuad {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Color color = Color::White();
    const Texture* texture = nullptr;  // null: a plain colour
    Vec2 uvMin{0.0f, 0.0f};            // uv (0, 0) is the texture's top-left
    Vec2 uvMax{1.0f, 1.0f};
};

struct RenderFrame {
    int width = 1;
    int height = 1;
    std::vector<CameraView> views;
    int viewCount = 0;  // views in use; the rest keep their storage for the next frame
    std::vector<OverlayQuad> overlay;

    CameraView& AddView() {
        if (viewCount == static_cast<int>(views.size())) {
            views.emplace_back();
        }
        CameraView& view = views[static_cast<size_t>(viewCount++)];
        view.Clear();
        return view;
    }
    void Clear() {
        viewCount = 0;
        overlay.clear();
    }
};

}  // namespace tollip
