#pragma once
// The UI drawn over the world: every graphic of every enabled canvas, in the event system's draw
// order. An image is a rectangle of its colour (with rounded corners when it has a corner radius),
// textured with its sprite (content/sprites/<name>.png) when it has one, or an icon of the UI's
// icon font; a text is its laid-out lines, one glyph quad per character.

#include <vector>

#include "engine/render/RenderFrame.h"

namespace tollip {

// Appends the current world's UI to `overlay`; nothing without an event system.
void AppendUiOverlay(std::vector<OverlayQuad>& overlay);

}  // namespace tollip
