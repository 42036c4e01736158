/*
 * Holds the program's one lighting environment and the component that overwrites it; the render
 * system copies it into each camera's view while gathering.
 */
#include "engine/render/RenderSettings.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip {

LightingEnvironment& RenderSettings::environment() {
    static LightingEnvironment environment;
    return environment;
}

// Copies the whole struct, so the component enabled last wins. Disabling it restores nothing, and
// later edits to its settings wait for the next enabling.
void SceneLighting::OnEnable() {
    RenderSettings::environment() = settings;
}

void RegisterRenderSettings() {
    TypeRegistry::RegisterEnum<FogMode>("FogMode");
    TypeRegistry::RegisterStruct<LightingEnvironment>("LightingEnvironment", [](auto& type) {
        type.Field("ambientLight", &LightingEnvironment::ambientLight);
        type.Field("fog", &LightingEnvironment::fog);
        type.Field("fogMode", &LightingEnvironment::fogMode);
        type.Field("fogColor", &LightingEnvironment::fogColor);
        type.Field("fogDensity", &LightingEnvironment::fogDensity);
        type.Field("fogStartDistance", &LightingEnvironment::fogStartDistance);
        type.Field("fogEndDistance", &LightingEnvironment::fogEndDistance);
    });
    TypeRegistry::Register<SceneLighting, Behaviour>(
        "SceneLighting", [](auto& type) { type.Field("settings", &SceneLighting::settings); });
}

}  // namespace tollip
