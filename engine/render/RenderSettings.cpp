/*
 * Holds one lighting record for the whole process, which a SceneLighting overwrites when enabled,
 * and registers the types and their fields by name during static initialisation.
 */
#include "engine/render/RenderSettings.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip {

LightingEnvironment& RenderSettings::environment() {
    static LightingEnvironment environment;
    return environment;
}

void SceneLighting::OnEnable() {
    // Copies the whole record: the last component enabled wins, and a later edit to settings has
    // no effect here until OnEnable runs again.
    RenderSettings::environment() = settings;
}

namespace {

// The numbers are the enumerators' implicit values, so reordering FogMode means changing them too.
const bool kEnumRegistered = TypeRegistry::RegisterEnum<FogMode>(
    "FogMode", {{"Linear", 0}, {"Exponential", 1}, {"ExponentialSquared", 2}});

const bool kRecordRegistered =
    TypeRegistry::RegisterStruct<LightingEnvironment>("LightingEnvironment", [](auto& type) {
        type.Field("ambientLight", &LightingEnvironment::ambientLight);
        type.Field("fog", &LightingEnvironment::fog);
        type.Field("fogMode", &LightingEnvironment::fogMode);
        type.Field("fogColor", &LightingEnvironment::fogColor);
        type.Field("fogDensity", &LightingEnvironment::fogDensity);
        type.Field("fogStartDistance", &LightingEnvironment::fogStartDistance);
        type.Field("fogEndDistance", &LightingEnvironment::fogEndDistance);
    });

const bool kRegistered = TypeRegistry::Register<SceneLighting, Behaviour>(
    "SceneLighting", [](auto& type) { type.Field("settings", &SceneLighting::settings); });

}  // namespace
}  // namespace tollip
