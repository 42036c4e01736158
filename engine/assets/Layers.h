#pragma once
// Layers and tags: the scene vocabulary shared by the loaders, physics and game code.
//
// They come from `layers.json` in the content folder:
//
//   {
//     "layers": { "0": "Default", "5": "UI", "8": "whatIsGround" },   // index -> name, 0..31
//     "tags": ["Player", "Ground"],                                   // beside the built-in tags
//     "ignoreCollisions": [["UI", "whatIsGround"]],                   // layer pairs that never touch
//     "fixedTimestep": 0.016666668                                    // seconds of one physics step
//   }
//
// Until a content folder is chosen the table holds the built-in layers and tags only.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"

namespace tollip {

class LayerTable {
  public:
    static constexpr int kLayerCount = 32;

    // The built-in table: layers Default (0), TransparentFX (1), Ignore Raycast (2), Water (4),
    // UI (5); tags Untagged, Respawn, Finish, EditorOnly, MainCamera, Player, GameController;
    // every layer colliding with every other.
    LayerTable();

    // Reads a table from the text of a layers file; false with every error found.
    static bool Parse(const std::string& file, std::string text, LayerTable& out,
                      std::vector<LoadError>& errors);

    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    const std::string& LayerToName(int layer) const;
    bool HasTag(std::string_view tag) const;
    const std::vector<std::string>& tags() const { return tags_; }

    // Whether bodies on these two layers collide (symmetric).
    bool LayersCollide(int a, int b) const;
    // The layers layer `layer` collides with, one bit per layer.
    uint32_t CollisionMask(int layer) const;
    void SetLayersCollide(int a, int b, bool collide);

    // The length of one physics step in seconds (0.02 unless the file says); each new world
    // starts with it. Longer than a frame, some frames would have no step and stand still.
    float fixedTimestep() const { return fixedTimestep_; }

  private:
    std::array<std::string, kLayerCount> names_;
    std::vector<std::string> tags_;
    std::array<uint32_t, kLayerCount> collisionMasks_;
    float fixedTimestep_ = 0.02f;
};

// The table of the current content folder.
const LayerTable& Layers();
// Replaces it; the content folder does this when it is chosen.
void SetLayers(LayerTable table);

// Layer masks by name, as game code writes them.
class LayerMask {
  public:
    static int NameToLayer(std::string_view name) { return Layers().NameToLayer(name); }
    static std::string LayerToName(int layer) { return Layers().LayerToName(layer); }
    // The mask of the named layers; names that are not layers add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace tollip
