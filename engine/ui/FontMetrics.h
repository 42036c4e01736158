#pragma once
// FontMetrics: how wide glyphs are and how tall lines are, for laying UI text out. Faces are
// tried in order -- DejaVu Sans, then Droid Sans Fallback for what it lacks (CJK) -- and a
// codepoint no face has is measured as the fallback's replacement would be. Without the font
// files it still answers, with an estimate: 0.55 em for narrow scripts, 1 em for wide ones.

#include <memory>
#include <string>
#include <vector>

namespace tollip {

class FontMetrics {
  public:
    // The engine's faces, loaded on first use.
    static const FontMetrics& Default();

    // Loads the faces from these files in fallback order; a file that cannot be read is logged
    // and left out.
    explicit FontMetrics(const std::vector<std::string>& files);
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // Horizontal advance of one codepoint at an em size of `pixelSize`.
    float Advance(char32_t codepoint, float pixelSize) const;
    float Ascent(float pixelSize) const;
    // Baseline to baseline.
    float LineHeight(float pixelSize) const;
    int faceCount() const;

    static constexpr const char* kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

  private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

// Decodes one UTF-8 sequence at `index`, moving it on; a malformed byte reads as U+FFFD.
char32_t NextCodepoint(const std::string& text, size_t& index);

// Wide scripts (CJK, kana, hangul, full-width forms) may break between any two characters.
bool IsWideCodepoint(char32_t codepoint);

}  // namespace tollip
