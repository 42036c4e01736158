/*
 * Converts a JSON literal to the matching Argument alternative, leaving the output untouched when
 * it returns false.
 */
#include "engine/meta/ArgumentJson.h"

namespace tollip {

bool ArgumentFromJson(const nlohmann::json& value, Argument& out) {
    if (value.is_null()) {
        out = std::monostate{};
    } else if (value.is_boolean()) {
        out = value.get<bool>();
    } else if (value.is_number_integer()) {
        // Integers are tested before is_number, which accepts them too and would make 3 a float.
        out = static_cast<int>(value.get<long long>());
    } else if (value.is_number()) {
        out = value.get<float>();
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else {
        return false;
    }
    return true;
}

}  // namespace tollip
