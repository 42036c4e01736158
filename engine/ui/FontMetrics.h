#pragma once
// FontMetrics: how wide glyphs are and how tall lines are, for laying UI text out, in the UI's
// text font (UiFonts.h). A codepoint the font lacks is measured as its missing-glyph box, which is
// what shows. Without the font it still answers, with an estimate: 0.55 em for narrow scripts,
// 1 em for wide ones, so layout tests that must not depend on a face can use the estimate.

#include <memory>
#include <string>

namespace tollip {

class Font;
enum class FontStyle;

class FontMetrics {
  public:
    // The UI text font's metrics, in its regular weight, or in the weight of a style.
    static const FontMetrics& Default();
    static const FontMetrics& Of(FontStyle style);

    // Measures with `font`; an empty font gives the estimate.
    explicit FontMetrics(const Font& font);
    // The estimate, with no font.
    FontMetrics();
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // Horizontal advance of one codepoint at an em size of `pixelSize`.
    float Advance(char32_t codepoint, float pixelSize) const;
    float Ascent(float pixelSize) const;
    // Baseline to baseline.
    float LineHeight(float pixelSize) const;
    bool measuresFont() const;

  private:
    struct Cache;
    const Font* font_ = nullptr;
    std::unique_ptr<Cache> cache_;
    float ascent_ = 0.8f;  // in em
    float lineHeight_ = 1.2f;
};

// Decodes one UTF-8 sequence at `index`, moving it on; a malformed byte reads as U+FFFD.
char32_t NextCodepoint(const std::string& text, size_t& index);

// Wide scripts (CJK, kana, hangul, full-width forms) take about one em per character.
bool IsWideCodepoint(char32_t codepoint);

}  // namespace tollip
