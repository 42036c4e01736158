#pragma once
// The drag that turns and tilts the first-person view. The left half of the screen belongs to the
// joystick and a finger over a UI control never moves the view, so only fingers on the right half
// and clear of the UI count; when several do, the last in touch order wins outright (two fingers
// do not add up to a faster turn).

#include "engine/core/Math.h"

namespace tollip::game {

// This frame's movement, in pixels, of the winning finger; zero when no finger qualifies.
Vec2 LookDragDelta();

// The factor from pixels of drag to degrees of view in this frame.
float LookDegreesPerPixel();

}  // namespace tollip::game
