/*
 * Turns a codepoint and pixel size into a textured quad. Glyph answers from a map when it can;
 * otherwise it takes the first face that has the codepoint, rasterises it, writes it at the pen
 * and remembers the quad. The pen moves left to right in rows as tall as their tallest glyph. Pen,
 * map and texture are shared by all calls and carry no lock.
 */
#include "engine/render/GlyphAtlas.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/ui/FontMetrics.h"

namespace tollip {

struct GlyphAtlas::Faces {
    // stb_truetype's info points into data, so the bytes must stay unchanged for as long as info
    // is used.
    struct Face {
        std::vector<unsigned char> data;
        stbtt_fontinfo info{};
    };
    std::vector<std::unique_ptr<Face>> faces;
};

GlyphAtlas& GlyphAtlas::Default() {
    static GlyphAtlas atlas({FontMetrics::kSansFile, FontMetrics::kFallbackFile});
    return atlas;
}

GlyphAtlas::GlyphAtlas(const std::vector<std::string>& fontFiles, int size)
    : faces_(std::make_unique<Faces>()), size_(size) {
    for (const std::string& file : fontFiles) {
        auto face = std::make_unique<Faces::Face>();
        std::ifstream stream(file, std::ios::binary);
        face->data.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        // A file that cannot be opened leaves data empty, and that is tested before stb_truetype
        // reads any of it.
        if (face->data.empty() || stbtt_InitFont(&face->info, face->data.data(),
                                                 stbtt_GetFontOffsetForIndex(face->data.data(), 0)) == 0) {
            Log::Warning("GlyphAtlas: cannot read the font " + file + "; its glyphs are not drawn");
            continue;
        }
        faces_->faces.push_back(std::move(face));
    }
    // Starts fully transparent, so the gaps between glyphs draw nothing.
    Bitmap blank{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
    texture_ = std::make_shared<Texture>("glyph atlas", std::move(blank));
}

GlyphAtlas::~GlyphAtlas() = default;

std::optional<GlyphQuad> GlyphAtlas::Glyph(char32_t codepoint, float pixelSize) {
    const auto roundedSize = static_cast<uint32_t>(std::lround(std::max(1.0f, pixelSize)));
    // The size fills the low 16 bits and the codepoint sits above it: 'A' (65) at 15.6 pixels
    // rounds to 16 and gives 65 * 65536 + 16 = 4259856.
    const uint64_t key = uint64_t{codepoint} << 16 | roundedSize;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    const Faces::Face* chosen = nullptr;
    for (const auto& face : faces_->faces) {
        // Index 0 is the font's missing-glyph entry, so the search moves on to the next face.
        if (stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint)) != 0) {
            chosen = face.get();
            break;
        }
    }
    if (chosen == nullptr) {
        // Failures are remembered too, which spares repeated searches.
        glyphs_[key] = std::nullopt;
        return std::nullopt;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&chosen->info, static_cast<float>(roundedSize));
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetCodepointBitmapBox(&chosen->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    // The extra 2 is a one-texel margin on both sides, so a 1024 atlas takes glyphs up to 1022
    // wide.
    if (width <= 0 || height <= 0 || width + 2 > size_ || height + 2 > size_) {
        glyphs_[key] = std::nullopt;
        return std::nullopt;
    }
    if (penX_ + width + 1 > size_) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // Tested after the row wrap, since wrapping is what moves penY_ down.
    if (penY_ + height + 1 > size_) {
        // Full: start over; glyphs drawn from now on are packed again as they are asked for.
        glyphs_.clear();
        penX_ = penY_ = 1;
        rowHeight_ = 0;
    }
    std::vector<unsigned char> coverage(static_cast<size_t>(width) * height);
    stbtt_MakeCodepointBitmap(&chosen->info, coverage.data(), width, height, width, scale, scale,
                              static_cast<int>(codepoint));
    std::vector<uint8_t> pixels(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        // White everywhere with coverage as alpha lets the drawing colour tint the glyph.
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 255;
        pixels[i * 4 + 3] = coverage[i];
    }
    texture_->Write(penX_, penY_, width, height, pixels.data());
    const auto atlasSize = static_cast<float>(size_);
    GlyphQuad quad;
    // The box has y pointing down, so its ends swap and change sign: y0 = -12, y1 = 3 becomes -3
    // to 12.
    quad.offsetMin = {static_cast<float>(x0), static_cast<float>(-y1)};
    quad.offsetMax = {static_cast<float>(x1), static_cast<float>(-y0)};
    quad.uvMin = {static_cast<float>(penX_) / atlasSize, static_cast<float>(penY_) / atlasSize};
    quad.uvMax = {static_cast<float>(penX_ + width) / atlasSize,
                  static_cast<float>(penY_ + height) / atlasSize};
    // The spare texel keeps neighbouring glyphs from bleeding into each other when filtered.
    penX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
    glyphs_[key] = quad;
    return quad;
}

}  // namespace tollip
