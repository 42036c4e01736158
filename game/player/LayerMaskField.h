#pragma once
// An authored set of layers, for the fields that choose what a ray or a contact test sees.
// Written as the mask's bits (a number), one layer name, or a list of layer names; a name that
// is no layer of the project's table is an authoring error, reported by the loader.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/meta/FieldCodec.h"
#include "engine/meta/FieldCopy.h"

namespace tollip::game {

struct LayerMaskField {
    uint32_t value = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }
};

}  // namespace tollip::game

namespace tollip {

template <>
struct FieldCodec<game::LayerMaskField> {
    static std::string TypeName() { return "layer mask"; }
    static bool Read(const nlohmann::json& value, game::LayerMaskField& out, LoadContext& ctx,
                     std::string& error);
};

template <>
struct FieldCopier<game::LayerMaskField> {
    static void Copy(game::LayerMaskField& target, const game::LayerMaskField& source) { target = source; }
    static void Remap(game::LayerMaskField&, const ObjectRemap&) {}
};

}  // namespace tollip
