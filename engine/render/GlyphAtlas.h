#pragma once
// GlyphAtlas: rasterised glyphs of the UI's faces (DejaVu Sans, then Droid Sans Fallback, the
// order the layout measures with), packed into one texture on demand. A glyph is rasterised the
// first time a size of it is drawn; when the atlas is full it starts over.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace tollip {

struct GlyphQuad {
    Vec2 offsetMin{0.0f};  // from the pen on the baseline, pixels, +y up
    Vec2 offsetMax{0.0f};
    Vec2 uvMin{0.0f};  // top-left origin
    Vec2 uvMax{0.0f};
};

class GlyphAtlas {
  public:
    static GlyphAtlas& Default();
    explicit GlyphAtlas(const std::vector<std::string>& fontFiles, int size = 1024);
    ~GlyphAtlas();

    // Empty for a blank glyph (a space) or when no face can draw it.
    std::optional<GlyphQuad> Glyph(char32_t codepoint, float pixelSize);
    const TextureRef& texture() const { return texture_; }

  private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
    TextureRef texture_;
    int size_ = 1024;
    int penX_ = 1;
    int penY_ = 1;
    int rowHeight_ = 0;
    std::unordered_map<uint64_t, std::optional<GlyphQuad>> glyphs_;
};

}  // namespace tollip
