#pragma once
// The lighting every camera shares: the ambient light that reaches every surface and the fog
// that swallows distant ones (a dark factory is mostly both). A scene sets them through a
// SceneLighting component; code may set them directly.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

enum class FogMode { kLinear, kExponential, kExponentialSquared };

struct LightingEnvironment {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::kLinear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

class RenderSettings {
  public:
    static LightingEnvironment& environment();
    static void Reset() { environment() = LightingEnvironment{}; }
};

// Applies its values to RenderSettings when its object becomes active.
class SceneLighting : public Behaviour {
  public:
    LightingEnvironment settings;
    void OnEnable() override;
};

}  // namespace tollip
