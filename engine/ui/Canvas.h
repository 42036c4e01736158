#pragma once
// Canvas: the root of a screen-space UI layer covering the whole screen; CanvasScaler: how
// canvas units become pixels.
//
// Canvases draw in ascending sortingOrder (equal orders in the order they were enabled); within
// a canvas, parents before children and earlier siblings before later ones. What draws last is
// on top, and the event system hits it first. A canvas under another canvas is laid out as part
// of its parent and draws with it, unless it overrides sorting: then it is still laid out inside
// its parent but draws, and is hit, as a canvas of its own at its own sortingOrder (a popup of a
// low layer that must cover a higher one while it is open).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace tollip {

class Canvas final : public Behaviour {
  public:
    int sortingOrder = 0;
    // Only for a canvas under another: sort by this canvas's own order, not with its parent.
    bool overrideSorting = false;

    // Drawn as a canvas of its own: a root canvas, or a nested one that overrides sorting.
    bool SortsByItself() const;

    // Pixels per canvas unit, from a CanvasScaler on this object (1 without one).
    float scaleFactor() const;
    // The whole screen, in pixels.
    static Rect pixelRect();

    void OnEnable() override;
    void OnDisable() override;
};

enum class CanvasScaleMode { kConstantPixelSize, kScaleWithScreenSize };

// How a canvas that scales with the screen meets a screen of another shape than its reference.
enum class ScreenMatchMode {
    kMatchWidthOrHeight,  // blend the two ratios by matchWidthOrHeight
    kExpand,              // the smaller ratio: the whole reference fits, the canvas grows on one axis
    kShrink,              // the larger ratio: the screen is filled, the canvas is cut on one axis
};

class CanvasScaler final : public Component {
  public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::kScaleWithScreenSize;
    // The screen size the layout was authored for.
    Vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::kMatchWidthOrHeight;
    // 0 scales with the width, 1 with the height; in between blends the two on a log scale, so
    // 0.5 on a screen twice as wide and half as high as the reference keeps the scale at 1.
    float matchWidthOrHeight = 0.0f;
    // Reads the reference turned a quarter when the screen is turned against it (a landscape
    // screen for a portrait reference), so controls keep their size in both orientations.
    bool turnWithScreen = false;
    // The factor in constant-pixel-size mode.
    float scaleFactor = 1.0f;

    float ComputeScaleFactor(Vec2 screenSize) const;
    // The reference as it applies to a screen of this size.
    Vec2 ReferenceFor(Vec2 screenSize) const;
};

}  // namespace tollip
