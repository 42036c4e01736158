/*
 * Measures text with stb_truetype from font files held in memory. The constructor loads the faces
 * and converts their metrics to em units; Advance picks a face per codepoint and caches the width,
 * and results are scaled by pixel size on return. NextCodepoint and IsWideCodepoint are standalone
 * helpers.
 */
#include "engine/ui/FontMetrics.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/Log.h"

namespace tollip {

// `info` points into `data`, so a face's bytes must stay unchanged for as long as it is used. The
// cache is written from const calls without a lock, so sharing an instance between threads needs
// outside locking.
struct FontMetrics::Faces {
    struct Face {
        std::vector<unsigned char> data;
        stbtt_fontinfo info{};
        float ascent = 0.0f;  // in em
        float lineHeight = 0.0f;
    };
    std::vector<std::unique_ptr<Face>> faces;
    mutable std::unordered_map<char32_t, float> advanceInEm;
};

bool IsWideCodepoint(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Needs `index` below the text's size. Bad input moves on by one byte only, so decoding resumes at
// the very next byte. The bytes E4 B8 AD give 0x4, then 0x138, then 0x4E2D.
char32_t NextCodepoint(const std::string& text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || index + length > text.size()) {
        ++index;
        return 0xFFFD;
    }
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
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
    static const FontMetrics metrics({kSansFile, kFallbackFile});
    return metrics;
}

FontMetrics::FontMetrics(const std::vector<std::string>& files) : faces_(std::make_unique<Faces>()) {
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        auto face = std::make_unique<Faces::Face>();
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (face->data.empty() || stbtt_InitFont(&face->info, face->data.data(),
                                                 stbtt_GetFontOffsetForIndex(face->data.data(), 0)) == 0) {
            Log::Warning("Fonts: cannot read '" + file + "'; text is measured without it");
            continue;
        }
        int ascent = 0;
        int descent = 0;
        int gap = 0;
        stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
        const float perEm = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
        face->ascent = static_cast<float>(ascent) * perEm;
        // Descent is normally negative, so subtracting it adds height: 1900, -500 and no gap at
        // 2000 units per em give 1.2.
        face->lineHeight = static_cast<float>(ascent - descent + gap) * perEm;
        faces_->faces.push_back(std::move(face));
    }
}

FontMetrics::~FontMetrics() = default;

int FontMetrics::faceCount() const {
    return static_cast<int>(faces_->faces.size());
}

float FontMetrics::Advance(char32_t codepoint, float pixelSize) const {
    auto& cache = faces_->advanceInEm;
    if (const auto found = cache.find(codepoint); found != cache.end()) {
        return found->second * pixelSize;
    }
    // This estimate survives only when no face was loaded.
    float em = IsWideCodepoint(codepoint) ? 1.0f : 0.55f;
    const Faces::Face* chosen = nullptr;
    for (const auto& face : faces_->faces) {
        // Glyph index 0 means the face lacks the codepoint.
        if (stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint)) != 0) {
            chosen = face.get();
            break;
        }
    }
    if (chosen == nullptr && !faces_->faces.empty()) {
        chosen = faces_->faces.back().get();  // its missing-glyph box is what shows
    }
    if (chosen != nullptr) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&chosen->info, static_cast<int>(codepoint), &advance, &bearing);
        em = static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&chosen->info, 1.0f);
    }
    // Stored in em, so one entry serves every size: 0.5 em is 20 pixels at size 40.
    cache.emplace(codepoint, em);
    return em * pixelSize;
}

float FontMetrics::Ascent(float pixelSize) const {
    // The first loaded face sets ascent and line height, even for text drawn from a fallback.
    return (faces_->faces.empty() ? 0.8f : faces_->faces.front()->ascent) * pixelSize;
}

float FontMetrics::LineHeight(float pixelSize) const {
    return (faces_->faces.empty() ? 1.2f : faces_->faces.front()->lineHeight) * pixelSize;
}

}  // namespace tollip
