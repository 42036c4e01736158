/*
 * Checks authored JSON and converts it to the values fields hold. A reader returns true with its
 * result filled in, or false with a message in error, usually ending in DescribeJson's short
 * picture of what was found. Readers of lists put the element's position in front of the inner
 * message, so a nested failure reads from the outside in. Enumerations and records are looked up
 * in the TypeRegistry by their type_index, and the fields of a record are read by the LoadContext.
 */
#include "engine/meta/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/Layers.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::detail {

bool ReadBool(const nlohmann::json& value, bool& out, std::string& error) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    // Whole numbers count as flags too: 0 is false and any other is true, while 1.0 is refused.
    if (value.is_number_integer()) {
        out = value.get<long long>() != 0;
        return true;
    }
    error = "expected true or false, found " + DescribeJson(value);
    return false;
}

// Accepts integers and floats without a fraction: 2.0 passes, 2.5 does not. The isfinite test is
// needed because infinity equals its own floor and would pass as whole.
bool ReadWholeNumber(const nlohmann::json& value, double lowest, double highest,
                     unsigned long long maxUnsigned, WholeNumber& out, std::string& error) {
    // Range-checked as doubles first: converting an out-of-range number to an integer is
    // undefined, and authored data is not trusted.
    const bool whole =
        value.is_number_integer() || (value.is_number_float() && std::isfinite(value.get<double>()) &&
                                      std::floor(value.get<double>()) == value.get<double>());
    if (!whole) {
        error = "expected a whole number, found " + DescribeJson(value);
        return false;
    }
    const double asDouble = value.get<double>();
    // Unsigned values are compared as integers because a double holds only 53 bits exactly:
    // 9007199254740993 would round to 9007199254740992 before the test.
    const bool fits = value.is_number_unsigned() ? value.get<unsigned long long>() <= maxUnsigned
                                                 : asDouble >= lowest && asDouble <= highest;
    if (!fits) {
        error = "the number " + DescribeJson(value) + " is out of range";
        return false;
    }
    // The flags tell the caller which field to use. A float such as 2.0 sets neither, and its
    // value is then only in asDouble.
    out.isUnsigned = value.is_number_unsigned();
    out.isInteger = value.is_number_integer();
    out.unsignedValue = out.isUnsigned ? value.get<unsigned long long>() : 0;
    out.signedValue = out.isInteger && !out.isUnsigned ? value.get<long long>() : 0;
    out.asDouble = asDouble;
    return true;
}

bool ReadDouble(const nlohmann::json& value, double& out, std::string& error) {
    if (value.is_number()) {
        out = value.get<double>();
        return true;
    }
    error = "expected a number, found " + DescribeJson(value);
    return false;
}

bool ReadString(const nlohmann::json& value, std::string& out, std::string& error) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    error = "expected a string, found " + DescribeJson(value);
    return false;
}

// The out pointer is untyped, so it must point at an object of exactly the type that was passed;
// nothing here can check that.
bool ReadRecordValue(std::type_index type, const nlohmann::json& value, void* out, LoadContext& ctx,
                     std::string& error) {
    const TypeInfo* record = RecordType(type);
    if (record == nullptr) {
        error = "this field's type cannot be authored";
        return false;
    }
    if (!value.is_object()) {
        error = "expected an object, found " + DescribeJson(value);
        return false;
    }
    return ctx.ReadRecord(*record, value, out, error);
}

bool CheckReference(const nlohmann::json& value, bool& isNull, std::string& error) {
    isNull = value.is_null();
    if (isNull) {
        return true;
    }
    // Searching backwards from position 0 can only match at the very start, so this tests whether
    // the text begins with '@'. Only the form is checked, not whether the path leads anywhere.
    if (!value.is_string() || value.get<std::string>().rfind('@', 0) != 0) {
        error = "expected a reference \"@path\" or null, found " + DescribeJson(value);
        return false;
    }
    return true;
}

// The two callbacks keep the element type out of this function. The list is resized first so that
// each element can be read straight into its place.
bool ReadList(
    const nlohmann::json& value, const std::function<void(size_t)>& resize,
    const std::function<bool(size_t index, const nlohmann::json& element, std::string& error)>& element,
    std::string& error) {
    if (!value.is_array()) {
        error = "expected a list, found " + DescribeJson(value);
        return false;
    }
    resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (!element(i, value[i], error)) {
            // Nested lists stack these prefixes, as in "element 2: element 0: expected a number".
            error = "element " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    return true;
}

std::string DescribeJson(const nlohmann::json& value) {
    // A large list or object is not printed whole only to be cut to a few characters.
    if ((value.is_array() || value.is_object()) && value.size() > 8) {
        return std::string(value.is_array() ? "a list" : "an object") + " of " +
               std::to_string(value.size()) + " values";
    }
    std::string text = value.dump();
    // 37 characters and three dots make 40, so a shortened text is no longer than the longest one
    // shown whole.
    if (text.size() > 40) {
        text = text.substr(0, 37) + "...";
    }
    return text;
}

bool ReadEnum(std::type_index type, const nlohmann::json& value, int& out, std::string& error) {
    if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            error = DescribeJson(value) + " is no value of the enumeration";
            return false;
        }
        if (!TypeRegistry::Get().CheckEnumNumber(type, static_cast<int>(number), error)) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    // A name is matched through the registry, while a number must also pass the registry's own
    // check for this type.
    if (value.is_string()) {
        if (TypeRegistry::Get().EnumValue(type, value.get<std::string>(), out)) {
            return true;
        }
        error = "no enumeration value named " + DescribeJson(value);
        return false;
    }
    error = "expected an enumeration value, found " + DescribeJson(value);
    return false;
}

bool ReadFloat(const nlohmann::json& value, float& out, std::string& error) {
    if (!value.is_number()) {
        error = "expected a number, found " + DescribeJson(value);
        return false;
    }
    const double number = value.get<double>();
    // Written as a negated test so that NaN, which fails every comparison, is refused as well. It
    // has to come before the cast: 1e39 is a fine double but beyond a float's limit of about
    // 3.4e38, and converting it would be undefined.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        error = "the number " + DescribeJson(value) + " is out of range";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Takes between minimum and count numbers, and out needs room for count. Slots past the end of a
// shorter list keep the caller's values, and a failure partway leaves the earlier slots already
// written.
bool ReadFloats(const nlohmann::json& value, float* out, int count, int minimum, std::string& error) {
    if (!value.is_array() || static_cast<int>(value.size()) < minimum ||
        static_cast<int>(value.size()) > count) {
        error = "expected a list of " + std::to_string(count) + " numbers, found " + DescribeJson(value);
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        if (!ReadFloat(value[i], out[i], error)) {
            error = "at position " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    return true;
}

bool ReadColor(const nlohmann::json& value, Color& out, std::string& error) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The search starts at 1 to step over the '#'. Once this holds, every pair below is two
        // hex digits and strtol cannot fail.
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shapeOk) {
            error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + DescribeJson(value);
            return false;
        }
        const auto channel = [&text](size_t at) {
            return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        // "#FF8000" gives 255 / 255 = 1, 128 / 255 = about 0.5 and 0, with alpha 1 because there
        // is no fourth pair.
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return true;
    }
    // Starting from 1 makes a three-number colour opaque. Listed channels are taken as written,
    // neither divided by 255 nor limited to 0..1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (!ReadFloats(value, channels, 4, 3, error)) {
        // With three or four numbers the only possible failure is one out of range, and
        // ReadFloats' message already names its position; anything else gets the message about the
        // expected form.
        const bool numbers =
            value.is_array() && value.size() >= 3 && value.size() <= 4 &&
            std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
        if (!numbers) {
            error = "expected a colour [r, g, b] or [r, g, b, a], found " + DescribeJson(value);
        }
        return false;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

const TypeInfo* RecordType(std::type_index type) {
    return TypeRegistry::Get().Find(type);
}

}  // namespace tollip::detail

namespace tollip {
namespace {

// Adds to bits and never clears them, so naming a layer twice changes nothing.
bool AddLayer(const nlohmann::json& name, uint32_t& bits, std::string& error) {
    if (!name.is_string()) {
        error = "expected a layer name, found " + detail::DescribeJson(name);
        return false;
    }
    const int layer = LayerMask::NameToLayer(name.get<std::string>());
    if (layer < 0) {
        error = "no layer is named '" + name.get<std::string>() + "'";
        return false;
    }
    bits |= 1u << layer;
    return true;
}

}  // namespace

bool FieldCodec<std::vector<bool>>::Read(const nlohmann::json& value, std::vector<bool>& out,
                                         LoadContext& ctx, std::string& error) {
    if (!value.is_array()) {
        error = "expected a list, found " + detail::DescribeJson(value);
        return false;
    }
    // std::vector<bool> packs its elements into bits and has no bool& to hand to a reader, so each
    // flag is read into a local and then copied.
    out.assign(value.size(), false);
    for (size_t i = 0; i < value.size(); ++i) {
        bool flag = false;
        if (!FieldCodec<bool>::Read(value[i], flag, ctx, error)) {
            error = "element " + std::to_string(i) + ": " + error;
            return false;
        }
        out[i] = flag;
    }
    return true;
}

bool FieldCodec<LayerMaskField>::Read(const nlohmann::json& value, LayerMaskField& out, LoadContext&,
                                      std::string& error) {
    // A number is the mask itself: 5 is binary 101, layers 0 and 2. Negative and fractional
    // numbers fall through to the last error.
    if (value.is_number_unsigned() || (value.is_number_integer() && value.get<long long>() >= 0)) {
        const unsigned long long bits = value.get<unsigned long long>();
        if (bits > 0xFFFFFFFFull) {
            error = "the mask " + detail::DescribeJson(value) + " has bits beyond the 32 layers";
            return false;
        }
        out.value = static_cast<uint32_t>(bits);
        return true;
    }
    uint32_t bits = 0;
    if (value.is_string()) {
        if (!AddLayer(value, bits, error)) {
            return false;
        }
    } else if (value.is_array()) {
        // Names at layers 0 and 3 give 1 + 8 = 9, and an empty list gives 0, no layers. The mask
        // is built aside, so a bad name leaves out unchanged.
        for (const nlohmann::json& name : value) {
            if (!AddLayer(name, bits, error)) {
                return false;
            }
        }
    } else {
        error =
            "expected a mask number, a layer name or a list of names, found " + detail::DescribeJson(value);
        return false;
    }
    out.value = bits;
    return true;
}

}  // namespace tollip
