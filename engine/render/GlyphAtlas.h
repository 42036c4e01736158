#pragma once
// GlyphAtlas: rasterised glyphs of one of the UI's fonts (UiFonts.h), packed into one texture on
// demand. A glyph is rasterised the first time a size of it is drawn. When the atlas is full it
// doubles, keeping what it holds, up to its largest size; only a full atlas of that size starts
// over. (The icons of one screen, a few hundred pixels each, can fill a small atlas: it would
// start over in every frame, drawing the frame's first icons with the pixels of the last ones.)

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace tollip {

class Font;

struct GlyphQuad {
    Vec2 offsetMin{0.0f};  // from the pen on the baseline, pixels, +y up
    Vec2 offsetMax{0.0f};
    Vec2 uvMin{0.0f};  // top-left origin
    Vec2 uvMax{0.0f};
};

class GlyphAtlas {
  public:
    // The text font's atlas.
    static GlyphAtlas& Default();
    // The text font's bold weight's.
    static GlyphAtlas& Bold();
    // The icon font's.
    static GlyphAtlas& Icons();
    // `size` is the atlas's first width and height, `largest` the size it may grow to.
    explicit GlyphAtlas(const Font& font, int size = 1024, int largest = 1024);
    ~GlyphAtlas();

    // Empty for a blank glyph (a space) or when the font cannot draw it.
    std::optional<GlyphQuad> Glyph(char32_t codepoint, float pixelSize);
    const TextureRef& texture() const { return texture_; }

  private:
    // Where a glyph's pixels lie in the atlas, in pixels, so that its texture coordinates follow
    // the atlas as it grows.
    struct Placed {
        Vec2 offsetMin{0.0f};
        Vec2 offsetMax{0.0f};
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    GlyphQuad QuadOf(const Placed& placed) const;
    void Grow();

    const Font& font_;
    TextureRef texture_;
    int size_ = 1024;
    int largest_ = 1024;
    int penX_ = 1;
    int penY_ = 1;
    int rowHeight_ = 0;
    std::unordered_map<uint64_t, std::optional<Placed>> glyphs_;
};

}  // namespace tollip
