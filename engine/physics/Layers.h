#pragma once
// Layers: the 32 named slots a scene object sits on, the collision matrix between them, and
// LayerMask, a set of layers chosen by a query or an authored field.
//
// The table and the matrix are project settings, shared by every world of a run. They start as
// the defaults below (every pair collides) and are replaced by Layers::Load from
// content/physics.json, which the application reads at start-up.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/meta/FieldCodec.h"

namespace tollip {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;

struct LayerMask {
    uint32_t value = 0;

    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or an index out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names no layer has are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    // What ray casts hit when not told otherwise: every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers() { return {~(1u << kIgnoreRaycastLayer)}; }

    bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

class Layers {
  public:
    // Default=0, TransparentFX=1, Ignore Raycast=2, Water=4, UI=5; the rest unnamed; every pair of
    // layers collides.
    static void RestoreDefaults();

    // Replaces the names and the matrix from a settings file (JSON, comments allowed). On failure
    // nothing changes and `error` names the file, the line where it can, and the entry.
    static bool Load(const std::string& path, std::string* error = nullptr);
    static bool LoadFromText(std::string_view text, const std::string& sourceName,
                             std::string* error = nullptr);

    static void SetName(int layer, std::string name);

    static bool CanCollide(int a, int b);
    static void SetCollision(int a, int b, bool collide);
    // The layers that `layer` collides with.
    static uint32_t CollisionMask(int layer);

    // Goes up with every change to the matrix, so physics worlds know to refilter their pairs.
    static uint32_t revision();
};

// Authored as a number (the mask's bits), a layer name, or a list of layer names.
template <>
struct FieldCodec<LayerMask> {
    static std::string TypeName() { return "LayerMask"; }
    static bool Read(const nlohmann::json& value, LayerMask& out, LoadContext& ctx, std::string& error);
};

}  // namespace tollip
