/*
 * Keeps the camera's pitch in xRotation and writes it out as a local rotation. Start holds the
 * view level for a few frames, Update then applies drags while the player lives, and AimAt points
 * the view at a position by splitting the turn between body and camera. Drags and AimAt share the
 * same stored pitch, so a drag continues from wherever aiming left it.
 */
#include "game/player/PlayerCam.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/meta/TypeRegistry.h"
#include "game/player/LookDrag.h"
#include "game/player/PlayerController.h"

namespace tollip::game {
void PlayerCam::Start() {
    StartCoroutine(IELevelView());
}

// Whatever pose the camera was authored or animated in, the view starts level.
Coroutine PlayerCam::IELevelView() {
    // The rotation is rewritten on each of five frames because a single write could be undone by
    // an animation still posing the camera.
    for (int frame = 0; frame < kLevelFrames; ++frame) {
        transform().SetLocalRotation(kIdentityRotation);
        co_await NextFrame();
    }
}

void PlayerCam::Update() {
    if (!isHandle) {
        return;
    }
    const bool living = PlayerController::instance &&
                        PlayerController::instance->statePlayer == PlayerController::StatePlayer::Living;
    if (!living || !Input::GetMouseButton(0)) {
        return;
    }
    // Positive pitch looks down, so the drag is subtracted: 60 pixels upwards at 3.5/60 degrees
    // each takes a level view to -3.5.
    SetPitch(xRotation - LookDragDelta().y * kLookDegreesPerPixel);
}

void PlayerCam::SetPitch(float degrees) {
    xRotation = mathf::Clamp(degrees, kLowestPitch, kHighestPitch);
    transform().SetLocalRotation(EulerToQuat(Vec3(xRotation, 0.0f, 0.0f)));
}

bool PlayerCam::AimAt(const Vec3& point) {
    const Vec3 towards = point - transform().position();
    // A direction cannot be normalised from a near-zero length, so this returns before anything is
    // turned.
    if (glm::length(towards) < 1e-5f) {
        return false;
    }
    const Vec3 direction = glm::normalize(towards);
    // Yaw is measured from +Z towards +X, so a target straight along +X gives 90 degrees. One
    // straight overhead gives a pitch of -90, which SetPitch limits to -70.
    const float yaw = std::atan2(direction.x, direction.z) * kRad2Deg;
    // Rounding can push a unit vector's component slightly past 1, where asin returns NaN; the
    // clamp prevents that.
    const float pitch = -std::asin(mathf::Clamp(direction.y, -1.0f, 1.0f)) * kRad2Deg;
    // The body turns and the camera tilts, as the drags do it; a camera carried by nothing turns
    // its own parent, or itself.
    Transform* body = transform().parent();
    if (PlayerController::instance && transform().IsChildOf(PlayerController::instance->transform())) {
        body = &PlayerController::instance->transform();
    }
    if (body != nullptr) {
        body->SetEulerAngles({0.0f, yaw, 0.0f});
        SetPitch(pitch);
    } else {
        xRotation = mathf::Clamp(pitch, kLowestPitch, kHighestPitch);
        transform().SetEulerAngles({xRotation, yaw, 0.0f});
    }
    return true;
}

void RegisterPlayerCam() {
    TypeRegistry::Register<PlayerCam>("PlayerCam", [](auto& type) {
        type.Field("xRotation", &PlayerCam::xRotation);
        type.Field("yRotation", &PlayerCam::yRotation);
        type.Field("isHandle", &PlayerCam::isHandle);
    });
}

}  // namespace tollip::game
