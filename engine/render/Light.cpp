#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace tollip {

void Light::OnEnable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Enrol(*this);
    }
}

void Light::OnDisable() {
    if (auto* system = gameObject().world().GetSystem<RenderSystem>()) {
        system->Withdraw(*this);
    }
}

void RegisterLight() {
    TypeRegistry::RegisterEnum<LightType>("LightType");
    TypeRegistry::Register<Light, Behaviour>("Light", [](auto& type) {
        // "type" names the component itself in scene files, so the kind of light is authored as "lightType".
        type.Field("lightType", &Light::type);
        type.Field("color", &Light::color);
        type.Field("intensity", &Light::intensity);
        type.Field("range", &Light::range);
        type.Field("spotAngle", &Light::spotAngle);
    });
}

}  // namespace tollip
