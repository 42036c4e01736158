#pragma once
// Camera: a perspective view of the world from its object, looking along the object's forward
// (+Z) with +Y up. Enabled cameras on active objects draw every frame, lowest depth first; each
// clears to its background colour unless told to keep what earlier cameras drew.
//
// Screen points are pixels from the bottom-left corner of the screen, +y up.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraRay.h"

namespace tollip {

enum class CameraClearFlags { kSolidColor, kDepthOnly, kNothing };

class Camera : public Behaviour {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::kSolidColor;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Layers this camera draws, one bit per layer.
    uint32_t cullingMask = 0xFFFFFFFFu;

    // The enabled camera of an active object tagged "MainCamera"; failing that, the first
    // enabled camera of an active object; null when there is none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // From the near plane through the screen point, in world space.
    Ray ScreenPointToRay(const Vec2& pixel) const;
    // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
    Ray ViewportPointToRay(const Vec2& viewportPoint) const;
    // x and y in pixels, z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;

    // Camera space is left-handed like the world; the projection maps it into GL's clip space.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tollip
