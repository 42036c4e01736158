// The layer and tag table, layers.json.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Layers.h"

// Parses a string copy of the input into a table made anew for each run, and drops both the table
// and the errors.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tollip::LayerTable table;
    std::vector<tollip::LoadError> errors;
    tollip::LayerTable::Parse("layers.json", std::string(reinterpret_cast<const char*>(data), size), table,
                              errors);
    return 0;
}
