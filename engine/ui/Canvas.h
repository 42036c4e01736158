#pragma once
// Canvas: the root of a screen-space UI layer covering the whole screen; CanvasScaler: how
// canvas units become pixels.
//
// Canvases draw in ascending sortingOrder (equal orders in the order they were enabled); within
// a canvas, parents before children and earlier siblings before later ones. What draws last is
// on top, and the event system hits it first. A canvas under another canvas is laid out as part
// of its parent.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace tollip {

class Canvas final : public Behaviour {
  public:
    int sortingOrder = 0;

    // Pixels per canvas unit, from a CanvasScaler on this object (1 without one).
    float scaleFactor() const;
    // The whole screen, in pixels.
    static Rect pixelRect();

    void OnEnable() override;
    void OnDisable() override;
};

enum class CanvasScaleMode { kConstantPixelSize, kScaleWithScreenSize };

class CanvasScaler final : public Component {
  public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::kScaleWithScreenSize;
    // The screen size the layout was authored for.
    Vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 scales with the width, 1 with the height; in between blends the two on a log scale, so
    // 0.5 on a screen twice as wide and half as high as the reference keeps the scale at 1.
    float matchWidthOrHeight = 0.0f;
    // The factor in constant-pixel-size mode.
    float scaleFactor = 1.0f;

    float ComputeScaleFactor(Vec2 screenSize) const;
};

}  // namespace tollip
