#pragma once
// An authored set of layers, for the fields that choose what a ray or a contact test sees.
// Scene files write it as the mask's bits, one layer name, or a list of layer names.

#include <cstdint>

namespace tollip {

struct LayerMaskField {
    uint32_t value = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }
};

}  // namespace tollip
