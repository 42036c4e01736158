#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiFonts.h"

namespace tollip {
namespace {

// The coverage (alpha) under a glyph's texture coordinates, row by row.
std::vector<uint8_t> CoverageUnder(const GlyphAtlas& atlas, const GlyphQuad& quad) {
    const Bitmap& image = atlas.texture()->image();
    const auto pixel = [&image](float uv, int size) { return static_cast<int>(uv * size + 0.5f); };
    std::vector<uint8_t> coverage;
    for (int y = pixel(quad.uvMin.y, image.height); y < pixel(quad.uvMax.y, image.height); ++y) {
        for (int x = pixel(quad.uvMin.x, image.width); x < pixel(quad.uvMax.x, image.width); ++x) {
            coverage.push_back(image.At(x, y)[3]);
        }
    }
    return coverage;
}

// A screen holds more glyphs than the atlas's first size has room for, drawn again frame after
// frame: each keeps its own pixels (the atlas grows rather than writing later glyphs over earlier
// ones), and a second frame finds every glyph placed without drawing any again.
TEST(GlyphAtlas, GlyphsThatOverflowItsFirstSizeKeepTheirPixelsFrameAfterFrame) {
    struct Case {
        std::string name;
        int firstSize;
        float pixelSize;
    };
    const std::vector<Case> cases = {
        {"a few large glyphs in a small atlas", 64, 40.0f},
        {"many text-sized glyphs", 64, 18.0f},
    };
    const std::u32string text = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlyphAtlas atlas(ui_fonts::Text(), c.firstSize, 1024);
        std::vector<std::vector<uint8_t>> drawn;
        for (const char32_t codepoint : text) {
            const std::optional<GlyphQuad> quad = atlas.Glyph(codepoint, c.pixelSize);
            ASSERT_TRUE(quad.has_value());
            drawn.push_back(CoverageUnder(atlas, *quad));
            ASSERT_FALSE(drawn.back().empty());
        }
        EXPECT_GT(atlas.texture()->width(), c.firstSize);
        const uint64_t version = atlas.texture()->version();
        for (size_t i = 0; i < text.size(); ++i) {
            const std::optional<GlyphQuad> again = atlas.Glyph(text[i], c.pixelSize);
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(CoverageUnder(atlas, *again), drawn[i]) << "glyph " << i;
        }
        EXPECT_EQ(atlas.texture()->version(), version) << "the second frame drew glyphs again";
    }
}

}  // namespace
}  // namespace tollip
