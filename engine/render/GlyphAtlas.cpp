/*
 * Rasterizes glyphs on first request into one square texture and returns quads that place and
 * sample them. Glyph answers from its map when it can; otherwise it packs the glyph at the pen, in
 * rows, growing the texture or starting over when it runs out of room. Places are cached in texels
 * and turned into uvs on each call, so a quad's uvs hold only until the atlas next grows or
 * restarts. Nothing here locks, so calls on a shared atlas must not overlap.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include <stb_truetype.h>

#include "engine/ui/UiFonts.h"

namespace tollip {

GlyphAtlas& GlyphAtlas::Default() {
    static GlyphAtlas atlas(ui_fonts::Text());
    return atlas;
}

GlyphAtlas& GlyphAtlas::Bold() {
    static GlyphAtlas atlas(ui_fonts::BoldText());
    return atlas;
}

GlyphAtlas& GlyphAtlas::Icons() {
    // Icons are drawn up to a few hundred pixels: one screen's take more than 1024 × 1024.
    static GlyphAtlas atlas(ui_fonts::Icons(), 1024, 2048);
    return atlas;
}

// Growth doubles until largest_ is reached, so largest should be size times a power of two; a
// smaller value than size means no growth.
GlyphAtlas::GlyphAtlas(const Font& font, int size, int largest)
    : font_(font), size_(size), largest_(std::max(size, largest)) {
    Bitmap blank{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
    texture_ = std::make_shared<Texture>("glyph atlas", std::move(blank));
}

GlyphAtlas::~GlyphAtlas() = default;

std::optional<GlyphQuad> GlyphAtlas::Glyph(char32_t codepoint, float pixelSize) {
    const auto roundedSize = static_cast<uint32_t>(std::lround(std::max(1.0f, pixelSize)));
    // The low 16 bits hold the size, so it must stay below 65536. A request for 11.6 shares the
    // entry, and the offsets, of size 12.
    const uint64_t key = uint64_t{codepoint} << 16 | roundedSize;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        if (!found->second) {
            return std::nullopt;
        }
        return QuadOf(*found->second);
    }
    const stbtt_fontinfo* info = font_.info();
    if (info == nullptr || !font_.HasGlyph(codepoint)) {
        // Misses are cached too, so the font is asked only once until the map is cleared.
        glyphs_[key] = std::nullopt;
        return std::nullopt;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(roundedSize));
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetCodepointBitmapBox(info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    // Blank glyphs such as a space end here, so the caller must advance past them itself. The 2
    // leaves a texel of margin on either side.
    if (width <= 0 || height <= 0 || width + 2 > largest_ || height + 2 > largest_) {
        glyphs_[key] = std::nullopt;
        return std::nullopt;
    }
    // Rows are laid out across the atlas's width; a wider glyph than fits grows it first.
    while ((width + 2 > size_ || height + 2 > size_) && size_ < largest_) {
        Grow();
    }
    // At size 1024, a glyph 30 wide with the pen at 1000 needs 1031, so it starts a new row below
    // the tallest glyph of this one.
    if (penX_ + width + 1 > size_) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    while (penY_ + height + 1 > size_ && size_ < largest_) {
        Grow();
    }
    if (penY_ + height + 1 > size_) {
        // Full at the largest size: start over; glyphs drawn from now on are packed again as
        // they are asked for.
        glyphs_.clear();
        penX_ = penY_ = 1;
        rowHeight_ = 0;
    }
    std::vector<unsigned char> coverage(static_cast<size_t>(width) * height);
    stbtt_MakeCodepointBitmap(info, coverage.data(), width, height, width, scale, scale,
                              static_cast<int>(codepoint));
    std::vector<uint8_t> pixels(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        // White everywhere, with coverage as alpha, lets the drawing colour tint the glyph.
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 255;
        pixels[i * 4 + 3] = coverage[i];
    }
    texture_->Write(penX_, penY_, width, height, pixels.data());
    // stb_truetype's y runs down from the baseline, so both ends are negated and swapped: y0 = -9,
    // y1 = 3 become -3 and 9.
    const Placed placed{.offsetMin = {static_cast<float>(x0), static_cast<float>(-y1)},
                        .offsetMax = {static_cast<float>(x1), static_cast<float>(-y0)},
                        .x = penX_,
                        .y = penY_,
                        .width = width,
                        .height = height};
    penX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
    glyphs_[key] = placed;
    return QuadOf(placed);
}

// Cached places survive growth, so existing texels must keep their positions; x = 512 moves from u
// 0.5 at 1024 to 0.25 at 2048.
void GlyphAtlas::Grow() {
    size_ *= 2;
    texture_->Resize(size_, size_);
}

GlyphQuad GlyphAtlas::QuadOf(const Placed& placed) const {
    const auto atlasSize = static_cast<float>(size_);
    GlyphQuad quad;
    quad.offsetMin = placed.offsetMin;
    quad.offsetMax = placed.offsetMax;
    quad.uvMin = {static_cast<float>(placed.x) / atlasSize, static_cast<float>(placed.y) / atlasSize};
    quad.uvMax = {static_cast<float>(placed.x + placed.width) / atlasSize,
                  static_cast<float>(placed.y + placed.height) / atlasSize};
    return quad;
}

}  // namespace tollip
