#pragma once
// Light: a directional light (shining along its object's forward), a spot (a cone along forward,
// `spotAngle` degrees across, reaching `range`) or a point light (all round, reaching `range`).
// A disabled light, or one on an inactive object, lights nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

enum class LightType { kSpot, kDirectional, kPoint };

class Light : public Behaviour {
  public:
    LightType type = LightType::kPoint;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tollip
