#pragma once
// PlayerCam: tilts the first-person camera (a child of the body) by vertical drags on the right
// half of the screen. The camera never yaws; the body turns (PlayerMovement). A drag upwards looks
// up. The pitch stops at 70 degrees above the horizon and 50 below it.
//
// The local rotation is written only while handling a drag, so a locked view or a lifted finger
// keeps the last pitch.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"

namespace tollip::game {

class PlayerCam : public Behaviour {
  public:
    static constexpr float kLowestPitch = -70.0f;  // looking up
    static constexpr float kHighestPitch = 50.0f;  // looking down
    // Frames over which the camera's start-up rotation is held level.
    static constexpr int kLevelFrames = 5;

    float xRotation = 0.0f;
    float yRotation = 0.0f;  // not read
    bool isHandle = true;

    void Start() override;
    void Update() override;

    // Tilts the camera to `degrees` (positive looks down), kept within the pitch limits, as a drag
    // would leave it: the next drag goes on from there.
    void SetPitch(float degrees);
    // Turns the body that carries the camera and tilts the camera, so that the centre of the view
    // points at `point` (as near as the pitch limits allow). False, with nothing turned, when the
    // camera is at the point.
    bool AimAt(const Vec3& point);

  private:
    Coroutine IELevelView();

    Vec2 lastPos{0.0f};  // not read
};

}  // namespace tollip::game
