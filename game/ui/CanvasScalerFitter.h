#pragma once
// CanvasScalerFitter: on a canvas with a canvas scaler, chooses what the layout scales with from
// the screen's shape. Tall phones (height over width above 1.8) match the width so the sides are
// never cut; every other screen, and every screen wider than high, matches the height.

#include "engine/core/Component.h"

namespace tollip::game {

class CanvasScalerFitter : public Behaviour {
  public:
    static constexpr float kTallScreenRatio = 1.8f;

    void Start() override;
};

}  // namespace tollip::game
