#include "game/player/PlayerCam.h"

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
    const float pitch = LookDragDelta().y * LookDegreesPerPixel();
    xRotation = mathf::Clamp(xRotation - pitch, kLowestPitch, kHighestPitch);
    transform().SetLocalRotation(EulerToQuat(Vec3(xRotation, 0.0f, 0.0f)));
}

void RegisterPlayerCam() {
    TypeRegistry::Register<PlayerCam>("PlayerCam", [](auto& type) {
        type.Field("xRotation", &PlayerCam::xRotation);
        type.Field("yRotation", &PlayerCam::yRotation);
        type.Field("isHandle", &PlayerCam::isHandle);
    });
}

}  // namespace tollip::game
