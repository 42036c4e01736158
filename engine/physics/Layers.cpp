/*
 * Keeps one process-wide table of layer names and a collision matrix with one 32-bit row per
 * layer, and turns names into bit masks. Settings text is checked into local arrays first and
 * reaches the table only when all of it has passed, so a failed load leaves the old settings in
 * force. Authored masks are resolved against the table as it stands when they are read, so
 * settings have to be loaded before content that names layers.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <fstream>
#include <sstream>

namespace tollip {

namespace {

// Bit b of collides[a] tells whether layers a and b collide. Writers set both rows of a pair, so a
// lookup needs to read only one.
struct LayerTable {
    std::array<std::string, kLayerCount> names;
    std::array<uint32_t, kLayerCount> collides{};
    uint32_t revision = 0;

    LayerTable() { Reset(); }

    void Reset() {
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        collides.fill(0xFFFFFFFFu);
        // Counts on rather than returning to zero, so that a reader comparing revisions notices a
        // reset too.
        ++revision;
    }
};

// Built on first call, so code that runs during static initialisation can already use it.
LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool InRange(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// Counts the newlines before the offset: with "{\n\nx" and byte 3, two are passed and the result
// is 3. An offset beyond the end stops at the last line.
int LineOfByte(std::string_view text, size_t byte) {
    int line = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

int LayerByName(const std::array<std::string, kLayerCount>& names, std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, slot 3 under the defaults.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    return LayerByName(Table().names, name);
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Table().names[static_cast<size_t>(layer)] : "";
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) {
            mask.value |= 1u << layer;
        }
    }
    return mask;
}

void Layers::RestoreDefaults() {
    Table().Reset();
}

// Leaves the revision alone: it tracks the matrix, and a name has no bearing on which pairs
// collide.
void Layers::SetName(int layer, std::string name) {
    if (InRange(layer)) {
        Table().names[static_cast<size_t>(layer)] = std::move(name);
    }
}

bool Layers::CanCollide(int a, int b) {
    // The shift binds tighter than the mask, so this reads (row >> b) & 1. The range checks come
    // first because they guard both the array index and the shift.
    return InRange(a) && InRange(b) && (Table().collides[static_cast<size_t>(a)] >> b & 1u) != 0;
}

void Layers::SetCollision(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) {
        return;
    }
    LayerTable& table = Table();
    // Starting from full rows, switching off layers 1 and 4 clears bit 4 of row 1 (0xFFFFFFEF) and
    // bit 1 of row 4 (0xFFFFFFFD). When both layers are the same, the second call simply repeats
    // the first.
    const auto set = [collide](uint32_t& row, int bit) {
        row = collide ? row | 1u << bit : row & ~(1u << bit);
    };
    set(table.collides[static_cast<size_t>(a)], b);
    set(table.collides[static_cast<size_t>(b)], a);
    ++table.revision;
}

uint32_t Layers::CollisionMask(int layer) {
    return InRange(layer) ? Table().collides[static_cast<size_t>(layer)] : 0;
}

uint32_t Layers::revision() {
    return Table().revision;
}

bool Layers::Load(const std::string& path, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        if (error != nullptr) {
            *error = path + ": cannot be read";
        }
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return LoadFromText(text.str(), path, error);
}

bool Layers::LoadFromText(std::string_view text, const std::string& sourceName, std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error != nullptr) {
            *error = sourceName + ": " + reason;
        }
        return false;
    };
    nlohmann::json root;
    try {
        // The two flags make the parser throw on bad input, which the catch below relies on, and
        // skip comments.
        root = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& parseError) {
        return fail("line " + std::to_string(LineOfByte(text, parseError.byte)) + ": not valid JSON (" +
                    parseError.what() + ")");
    }
    if (!root.is_object()) {
        return fail("expected an object with \"layers\" and \"ignoreCollisions\"");
    }

    // Only slot 0 has a name before the list is read; the other built-in names do not carry over,
    // so a file that wants "Water" must list it. An entry for slot 0, even an empty one, replaces
    // "Default".
    std::array<std::string, kLayerCount> names{};
    names[0] = "Default";
    if (const auto layers = root.find("layers"); layers != root.end()) {
        if (!layers->is_array() || layers->size() > static_cast<size_t>(kLayerCount)) {
            return fail("\"layers\" must be a list of at most 32 names");
        }
        for (size_t i = 0; i < layers->size(); ++i) {
            const nlohmann::json& name = (*layers)[i];
            if (!name.is_string()) {
                return fail("layers[" + std::to_string(i) + "]: expected a name");
            }
            const std::string value = name.get<std::string>();
            // Blank entries may repeat, as they mean an unnamed slot. A match at the entry's own
            // index is no duplicate either: that is "Default" at 0 meeting the value already
            // placed there.
            if (!value.empty() && LayerByName(names, value) >= 0 &&
                LayerByName(names, value) != static_cast<int>(i)) {
                return fail("layers[" + std::to_string(i) + "]: the name \"" + value + "\" is used twice");
            }
            names[i] = value;
        }
    }

    std::array<uint32_t, kLayerCount> collides{};
    collides.fill(0xFFFFFFFFu);
    if (const auto ignored = root.find("ignoreCollisions"); ignored != root.end()) {
        if (!ignored->is_array()) {
            return fail("\"ignoreCollisions\" must be a list of pairs of layer names");
        }
        for (size_t i = 0; i < ignored->size(); ++i) {
            const nlohmann::json& pair = (*ignored)[i];
            const std::string where = "ignoreCollisions[" + std::to_string(i) + "]";
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                return fail(where + ": expected a pair of layer names");
            }
            // Looked up in the names just read, not in the live table, which still holds the old
            // ones.
            const int a = LayerByName(names, pair[0].get<std::string>());
            const int b = LayerByName(names, pair[1].get<std::string>());
            if (a < 0 || b < 0) {
                return fail(where + ": no layer named \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
            }
            // Both rows are cleared to keep the matrix symmetric, whichever way round the pair is
            // written.
            collides[static_cast<size_t>(a)] &= ~(1u << b);
            collides[static_cast<size_t>(b)] &= ~(1u << a);
        }
    }

    // Nothing from here on reports failure, so names and matrix change together.
    LayerTable& table = Table();
    table.names = names;
    table.collides = collides;
    ++table.revision;
    return true;
}

bool FieldCodec<LayerMask>::Read(const nlohmann::json& value, LayerMask& out, LoadContext&,
                                 std::string& error) {
    if (value.is_number_integer()) {
        // Keeps the low 32 bits, so -1 selects all 32 layers.
        out.value = static_cast<uint32_t>(value.get<long long>());
        return true;
    }
    const auto addName = [&out, &error](const nlohmann::json& name) {
        if (!name.is_string()) {
            error = "expected a layer name, found " + detail::DescribeJson(name);
            return false;
        }
        const int layer = LayerMask::NameToLayer(name.get<std::string>());
        if (layer < 0) {
            error = "no layer named \"" + name.get<std::string>() + "\"";
            return false;
        }
        out.value |= 1u << layer;
        return true;
    };
    // Cleared because addName only ever adds bits. An empty list therefore gives an empty mask,
    // and a list that fails midway leaves the bits of the names before the bad one.
    out.value = 0;
    if (value.is_string()) {
        return addName(value);
    }
    if (value.is_array()) {
        for (const nlohmann::json& name : value) {
            if (!addName(name)) {
                return false;
            }
        }
        return true;
    }
    error = "expected a layer mask (a number, a layer name or a list of names), found " +
            detail::DescribeJson(value);
    return false;
}

}  // namespace tollip
