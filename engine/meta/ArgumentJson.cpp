/*
 * Turns a JSON scalar into a method argument, keeping whole numbers as int and other numbers as
 * float, and refuses what does not fit.
 */
#include "engine/meta/ArgumentJson.h"

#include <limits>

#include "engine/meta/FieldCodec.h"

namespace tollip {

// On false, out keeps its old value. The unsigned case comes first because is_number_integer is
// also true for unsigned values.
bool ArgumentFromJson(const nlohmann::json& value, Argument& out) {
    if (value.is_null()) {
        out = std::monostate{};
    } else if (value.is_boolean()) {
        out = value.get<bool>();
    } else if (value.is_number_unsigned()) {
        // A whole number past an int's range is refused, not wrapped round.
        if (value.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(value.get<unsigned long long>());
    } else if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(number);
    } else if (value.is_number()) {
        // A number written 2.0 lands here and becomes a float, not an int; ReadFloat's message is
        // dropped because callers word their own.
        float number = 0.0f;
        std::string ignored;
        if (!detail::ReadFloat(value, number, ignored)) {
            return false;
        }
        out = number;
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else {
        return false;
    }
    return true;
}

}  // namespace tollip
