/*
 * Keeps the table of layer names, tags, collision masks and physics step that the rest of the
 * program reads through Layers(). A table starts with the built-in entries, and Parse lays the
 * content of a layers file over them. Parse works on a table of its own and hands it out only when
 * no error was found; SetLayers then makes a table current. Collisions are one 32-bit mask per
 * layer, and SetLayersCollide keeps each pair of masks in agreement.
 */
#include "engine/assets/Layers.h"

#include <algorithm>
#include <utility>

#include "engine/assets/JsonDocument.h"

namespace tollip {
namespace {

// A local static is built on first use, so Layers() works even when called during the start-up of
// other static objects.
LayerTable& CurrentTable() {
    static LayerTable table;
    return table;
}

// LayerToName returns a reference, so its empty answer needs a string that outlives the call.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

}  // namespace

// Index 3 and those from 6 up keep empty names, which means unnamed. All mask bits start set, so a
// file only has to list the pairs that do not collide.
LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    tags_ = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    collisionMasks_.fill(0xffffffffu);
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings; without this test an empty name would match layer 3.
    if (name.empty()) {
        return -1;
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names_[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) {
        return NoName();
    }
    return names_[static_cast<size_t>(layer)];
}

bool LayerTable::HasTag(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

bool LayerTable::LayersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        return false;
    }
    // Bit `b` of row `a` answers for the pair. The unsigned 1u keeps the shift defined for layer
    // 31.
    return (collisionMasks_[static_cast<size_t>(a)] & (1u << b)) != 0;
}

uint32_t LayerTable::CollisionMask(int layer) const {
    if (layer < 0 || layer >= kLayerCount) {
        return 0;
    }
    return collisionMasks_[static_cast<size_t>(layer)];
}

// Writes both rows so that the order of the arguments does not matter: (5, 8, false) clears bit 8
// of row 5 and bit 5 of row 8. Out-of-range layers change nothing.
void LayerTable::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        return;
    }
    const auto set = [collide](uint32_t& mask, int bit) {
        mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
    };
    set(collisionMasks_[static_cast<size_t>(a)], b);
    set(collisionMasks_[static_cast<size_t>(b)], a);
}

bool LayerTable::Parse(const std::string& file, std::string text, LayerTable& out,
                       std::vector<LoadError>& errors) {
    // The caller's list may already hold errors from elsewhere, so success is judged by growth
    // from this count, not by the list being empty.
    const size_t errorsBefore = errors.size();
    LoadError parseError;
    const auto document = JsonDocument::Parse(file, std::move(text), parseError);
    if (!document) {
        errors.push_back(parseError);
        return false;
    }
    const auto fail = [&](const nlohmann::json& where, std::string message) {
        AddLoadError(errors, errorsBefore, {file, document->LineOf(where), "", std::move(message)});
    };
    const nlohmann::json& root = document->root();
    if (!root.is_object()) {
        fail(root, "a layers file is an object with \"layers\", \"tags\" and \"ignoreCollisions\"");
        return false;
    }
    // Starts from the built-in names and tags; the file adds to them or replaces names. `out`
    // stays untouched unless the whole file is good.
    LayerTable table;
    for (const auto& [key, value] : root.items()) {
        if (key != "layers" && key != "tags" && key != "ignoreCollisions" && key != "fixedTimestep") {
            fail(value, "unknown key '" + key + "'");
        }
    }
    if (const auto layers = root.find("layers"); layers != root.end()) {
        if (!layers->is_object()) {
            fail(*layers, "\"layers\" maps layer numbers to names, as { \"8\": \"whatIsGround\" }");
        } else {
            for (const auto& [key, value] : layers->items()) {
                int index = -1;
                // At most two digits reach std::stoi, so it cannot throw or overflow. "08" gives
                // 8, while "99" gives 99 and is refused by the range test below.
                if (!key.empty() && key.size() <= 2 &&
                    key.find_first_not_of("0123456789") == std::string::npos) {
                    index = std::stoi(key);
                }
                if (index < 0 || index >= kLayerCount) {
                    fail(value, "layer number '" + key + "' is not in 0..31");
                } else if (!value.is_string()) {
                    fail(value, "the name of layer " + key + " must be a string");
                } else {
                    const std::string name = value.get<std::string>();
                    // The built-in names take part in this check: naming layer 8 "Water" is
                    // refused while layer 4 still holds that name. Giving a layer its present name
                    // again is accepted.
                    const int existing = table.NameToLayer(name);
                    if (existing >= 0 && existing != index) {
                        fail(value, "layer name '" + name + "' is already layer " + std::to_string(existing));
                    }
                    table.names_[static_cast<size_t>(index)] = name;
                }
            }
        }
    }
    if (const auto tags = root.find("tags"); tags != root.end()) {
        if (!tags->is_array()) {
            fail(*tags, "\"tags\" is a list of names");
        } else {
            for (const nlohmann::json& tag : *tags) {
                if (!tag.is_string() || tag.get<std::string>().empty()) {
                    fail(tag, "a tag is a non-empty string");
                } else if (!table.HasTag(tag.get<std::string>())) {
                    table.tags_.push_back(tag.get<std::string>());
                }
            }
        }
    }
    // Handled after "layers", because the pairs may use names that the same file has just
    // declared.
    if (const auto pairs = root.find("ignoreCollisions"); pairs != root.end()) {
        if (!pairs->is_array()) {
            fail(*pairs, "\"ignoreCollisions\" is a list of layer-name pairs");
        } else {
            for (const nlohmann::json& pair : *pairs) {
                // The size is tested before the elements are indexed; a wrong pair is reported and
                // the next ones are still checked.
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    fail(pair, "a collision pair is two layer names, as [\"UI\", \"Default\"]");
                    continue;
                }
                const int a = table.NameToLayer(pair[0].get<std::string>());
                const int b = table.NameToLayer(pair[1].get<std::string>());
                if (a < 0 || b < 0) {
                    fail(pair, "unknown layer '" + pair[a < 0 ? 0 : 1].get<std::string>() + "'");
                    continue;
                }
                table.SetLayersCollide(a, b, false);
            }
        }
    }
    if (const auto step = root.find("fixedTimestep"); step != root.end()) {
        // Beyond a tenth of a second bodies tunnel through thin walls; below 1 ms it only costs.
        if (!step->is_number() || step->get<double>() < 0.001 || step->get<double>() > 0.1) {
            fail(*step, "\"fixedTimestep\" is seconds of one physics step, 0.001 to 0.1");
        } else {
            table.fixedTimestep_ = step->get<float>();
        }
    }
    if (errors.size() != errorsBefore) {
        return false;
    }
    out = std::move(table);
    return true;
}

const LayerTable& Layers() {
    return CurrentTable();
}

void SetLayers(LayerTable table) {
    CurrentTable() = std::move(table);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Skipping -1 here also avoids a shift by a negative count, which is undefined.
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

}  // namespace tollip
