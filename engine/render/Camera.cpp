#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"

namespace tollip {

Camera* Camera::main() {
    const RenderSystem* render = RenderSystem::current();
    if (render == nullptr) {
        return nullptr;
    }
    // The enrolled cameras are the enabled ones on active objects. Among them the first in
    // creation order wins, a tagged one before any other: the same camera a walk over every
    // object finds, without that walk (the game asks several times a frame).
    const auto earlier = [](const Camera& a, const Camera& b) {
        const uint64_t objectA = a.gameObject().GetInstanceId();
        const uint64_t objectB = b.gameObject().GetInstanceId();
        return objectA != objectB ? objectA < objectB : a.GetInstanceId() < b.GetInstanceId();
    };
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* camera : render->cameras()) {
        if (!camera->enabled() || !camera->gameObject().activeInHierarchy()) {
            continue;
        }
        const bool tagged = camera->gameObject().CompareTag("MainCamera");
        if (best == nullptr || (tagged && !bestTagged) || (tagged == bestTagged && earlier(*camera, *best))) {
            best = camera;
            bestTagged = tagged;
        }
    }
    return best;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

// Builds the direction on a plane one unit ahead, then rotates it into the world. With a 60 degree
// view, the top centre (0.5, 1) gives ndc (0, 1) and a local direction of about (0, 0.5, 0.866).
Ray Camera::ViewportPointToRay(const Vec2& viewportPoint) const {
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    const Vec2 ndc = viewportPoint * 2.0f - 1.0f;
    const Vec3 local = glm::normalize(Vec3{ndc.x * halfHeight * aspect(), ndc.y * halfHeight, 1.0f});
    const Transform& view = transform();
    const Vec3 direction = glm::normalize(view.TransformDirection(local));
    // The near plane is nearClipPlane along forward, so a slanted ray meets it further out.
    const float alongForward = glm::dot(direction, view.forward());
    // With a near plane of 0.3 and alongForward 0.866 the ray starts about 0.346 along its
    // direction. The threshold keeps the division away from zero.
    const float toNearPlane = alongForward > 1e-6f ? nearClipPlane / alongForward : nearClipPlane;
    return Ray{view.position() + direction * toNearPlane, direction};
}

Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
    const Vec2 size{static_cast<float>(pixelWidth()), static_cast<float>(std::max(1, pixelHeight()))};
    return ViewportPointToRay(pixel / size);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // A point in the camera's own plane has no projection, and dividing by its z would blow up.
    if (std::fabs(local.z) < 1e-6f) {
        return {0.0f, 0.0f, local.z};
    }
    // Behind the camera z is negative, which mirrors x and y, so callers must look at the returned
    // z before using them.
    const Vec2 ndc{local.x / (local.z * halfHeight * aspect()), local.y / (local.z * halfHeight)};
    const Vec2 viewport = (ndc + 1.0f) * 0.5f;
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            local.z};
}

Mat4 Camera::worldToCameraMatrix() const {
    // Without scale: a camera's view does not stretch with its object.
    const Transform& view = transform();
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), view.position()) * glm::mat4_cast(view.rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

void Camera::OnEnable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Enrol(*this);
    }
}

void Camera::OnDisable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Withdraw(*this);
    }
}

void RegisterCamera() {
    // A finger that lands on no UI element taps the collider under it, as the main camera sees it.
    Input::SetWorldTapHandler([](Vec2 screenPoint) {
        if (const Camera* camera = Camera::main()) {
            Physics::DispatchTap(camera->ScreenPointToRay(screenPoint));
        }
    });
    TypeRegistry::RegisterEnum<CameraClearFlags>("CameraClearFlags");
    TypeRegistry::AddEnumAlias("Depth", CameraClearFlags::kDepthOnly);
    TypeRegistry::Register<Camera, Behaviour>("Camera", [](auto& type) {
        type.Field("fieldOfView", &Camera::fieldOfView);
        type.Field("nearClipPlane", &Camera::nearClipPlane);
        type.Field("farClipPlane", &Camera::farClipPlane);
        type.Field("depth", &Camera::depth);
        type.Field("clearFlags", &Camera::clearFlags);
        type.Field("backgroundColor", &Camera::backgroundColor);
        type.Field("cullingMask", &Camera::cullingMask);
    });
}

}  // namespace tollip
