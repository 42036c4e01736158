/*
 * Reads an authored layer mask from JSON, either as a ready number or by turning names into bits
 * through AddLayer. A failure returns false with a message in error and leaves the output mask
 * untouched.
 */
#include "game/player/LayerMaskField.h"

#include "engine/assets/Layers.h"

namespace tollip {
namespace {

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
    // Bits are merged with OR, so a repeated name changes nothing; layers 3 and 5 together give 8
    // + 32 = 40.
    bits |= 1u << layer;
    return true;
}

}  // namespace

bool FieldCodec<game::LayerMaskField>::Read(const nlohmann::json& value, game::LayerMaskField& out,
                                            LoadContext&, std::string& error) {
    // A negative number fails this test and ends in the error at the bottom, as does a fraction
    // such as 1.5. The largest mask accepted is 4294967295, all 32 bits set.
    if (value.is_number_unsigned() || (value.is_number_integer() && value.get<long long>() >= 0)) {
        const unsigned long long bits = value.get<unsigned long long>();
        if (bits > 0xFFFFFFFFull) {
            error = "the mask " + detail::DescribeJson(value) + " has bits beyond the 32 layers";
            return false;
        }
        out.value = static_cast<uint32_t>(bits);
        return true;
    }
    // Collected in a local so that a bad name midway through a list does not leave half a mask in
    // out. An empty list gives 0, no layers.
    uint32_t bits = 0;
    if (value.is_string()) {
        if (!AddLayer(value, bits, error)) {
            return false;
        }
    } else if (value.is_array()) {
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
