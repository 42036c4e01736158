#pragma once
// The drag that turns and tilts the first-person view. The left half of the screen belongs to the
// joystick and a finger over a UI control never moves the view, so only fingers on the right half
// and clear of the UI count; when several do, the last in touch order wins outright (two fingers
// do not add up to a faster turn).

#include "engine/core/Math.h"

namespace tollip::game {

// This frame's movement, in pixels, of the winning finger; zero when no finger qualifies. It is
// scaled by the player's look sensitivity, and its vertical part turned round when the player
// inverted the look (both in the settings popup).
Vec2 LookDragDelta();

// Degrees of view per pixel of drag. A drag is a distance, so its turn does not depend on how
// many frames it spans: this is the turn the view had at 60 frames a second when it was scaled by
// the frame time (3.5 degrees a second per pixel a frame), which made the same swipe turn twice as
// far at 30 frames a second and three times as far at 20.
inline constexpr float kLookDegreesPerPixel = (1.0f / 60.0f) * 70.0f / 20.0f;

}  // namespace tollip::game
