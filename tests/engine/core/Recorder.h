#pragma once
// A behaviour that writes every hook it receives to one shared log, for the core tests.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::testing {

inline std::vector<std::string> gHooks;

class HookRecorder : public Behaviour {
  public:
    std::string label;
    void Awake() override { gHooks.push_back(label + ".Awake"); }
    void OnEnable() override { gHooks.push_back(label + ".OnEnable"); }
    void Start() override { gHooks.push_back(label + ".Start"); }
    void FixedUpdate() override { gHooks.push_back(label + ".FixedUpdate"); }
    void Update() override { gHooks.push_back(label + ".Update"); }
    void LateUpdate() override { gHooks.push_back(label + ".LateUpdate"); }
    void OnDisable() override { gHooks.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gHooks.push_back(label + ".OnDestroy"); }
};

inline const bool kHookRecorderRegistered = TypeRegistry::Register<HookRecorder, Behaviour>(
    "HookRecorder", [](auto& type) { type.Field("label", &HookRecorder::label); });

// The hooks logged since the last call, and the log emptied.
inline std::vector<std::string> TakeHooks() {
    std::vector<std::string> taken;
    taken.swap(gHooks);
    return taken;
}

using Hooks = std::vector<std::string>;

}  // namespace tollip::testing
