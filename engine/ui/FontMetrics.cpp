/*
 * Answers how wide a codepoint is and how tall a line is, and decodes UTF-8 into the codepoints to
 * be measured. The constructor reads the line measures from the font once, in em, and Advance
 * looks each glyph up on first use and remembers it, also in em. The query methods then just
 * multiply by the pixel size. Without usable font data the same methods answer from fixed
 * estimates.
 */
#include "engine/ui/FontMetrics.h"

#include <stb_truetype.h>

#include <unordered_map>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiFonts.h"

namespace tollip {
namespace {

constexpr float kLineOverBox = 1.25f;

}  // namespace

// Widths are kept in em, so one entry per codepoint serves every pixel size. Being behind a
// pointer lets the const Advance fill it.
struct FontMetrics::Cache {
    std::unordered_map<char32_t, float> advanceInEm;
};

bool IsWideCodepoint(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

char32_t NextCodepoint(const std::string& text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A stray continuation byte or a sequence cut off by the end of the text uses up one byte, so
    // a loop over the text still moves on.
    if (length == 0 || index + length > text.size()) {
        ++index;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: for E2 82 AC the length is 3, the mask 0x0F and
    // the start value 2, and the two following bytes bring it to 0x20AC.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        // Only the lead byte is skipped here, because the byte that broke the sequence may itself
        // begin a valid character.
        if ((byte(index + k) & 0xC0) != 0x80) {
            ++index;
            return 0xFFFD;
        }
        codepoint = (codepoint << 6) | (byte(index + k) & 0x3F);
    }
    index += length;
    return codepoint;
}

const FontMetrics& FontMetrics::Default() {
    static const FontMetrics metrics(ui_fonts::Text());
    return metrics;
}

const FontMetrics& FontMetrics::Of(FontStyle style) {
    static const FontMetrics bold(ui_fonts::BoldText());
    return style == FontStyle::kBold ? bold : Default();
}

FontMetrics::FontMetrics() : cache_(std::make_unique<Cache>()) {}

FontMetrics::FontMetrics(const Font& font) : FontMetrics() {
    const stbtt_fontinfo* info = font.info();
    if (info == nullptr) {
        // Leaves font_ null and the default ascent and line height in place, which is the
        // estimate.
        return;
    }
    // Only the address is kept, so the font must outlive these metrics.
    font_ = &font;
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    const float perEm = stbtt_ScaleForMappingEmToPixels(info, 1.0f);
    if (stbtt_GetFontVMetricsOS2(info, &ascent, &descent, &gap) != 0 && ascent > descent) {
        // A CJK face's own line (1.45 em for Noto Sans CJK) leaves room for marks stacked higher
        // than any of our languages writes, and would make short buttons drop their only line.
        // Lines are set at 1.25 times the typographic box instead, the extra shared above and
        // below: that holds a Vietnamese capital with its marks and a Latin descender.
        const float box = static_cast<float>(ascent - descent) * perEm;
        lineHeight_ = box * kLineOverBox + static_cast<float>(gap) * perEm;
        ascent_ = static_cast<float>(ascent) * perEm + box * (kLineOverBox - 1.0f) * 0.5f;
        return;
    }
    // Reached when the face has no OS/2 table or its typographic box is empty; the face's own line
    // is then used without the extra.
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * perEm;
    lineHeight_ = static_cast<float>(ascent - descent + gap) * perEm;
}

FontMetrics::~FontMetrics() = default;

bool FontMetrics::measuresFont() const {
    return font_ != nullptr;
}

float FontMetrics::Advance(char32_t codepoint, float pixelSize) const {
    auto& cache = cache_->advanceInEm;
    if (const auto found = cache.find(codepoint); found != cache.end()) {
        return found->second * pixelSize;
    }
    float em = IsWideCodepoint(codepoint) ? 1.0f : 0.55f;
    if (font_ != nullptr) {
        const stbtt_fontinfo* info = font_->info();
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(info, static_cast<int>(codepoint), &advance, &bearing);
        em = static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(info, 1.0f);
    }
    cache.emplace(codepoint, em);
    return em * pixelSize;
}

float FontMetrics::Ascent(float pixelSize) const {
    return ascent_ * pixelSize;
}

float FontMetrics::LineHeight(float pixelSize) const {
    return lineHeight_ * pixelSize;
}

}  // namespace tollip
