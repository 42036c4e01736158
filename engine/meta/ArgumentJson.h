#pragma once
// An authored literal as a method argument: null, true/false, a number or a string.

#include <nlohmann/json.hpp>

#include "engine/meta/Value.h"

namespace tollip {

// False for arrays and objects, which no invocable method takes.
bool ArgumentFromJson(const nlohmann::json& value, Argument& out);

}  // namespace tollip
