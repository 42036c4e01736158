#pragma once
// Laying a Text out in its rectangle, as a renderer draws it and tests measure it.
//
// Lines break where a reader expects: at spaces (which vanish at the break), after a hyphen inside
// a word ("Demi-" / "tour", never "Demi" / "-tour"), and between the characters of Japanese and
// Chinese, except before closing punctuation, small kana and the long-vowel mark, and after an
// opening bracket. Korean breaks at spaces only, as it is written. A word too long for any line
// is broken between characters as a last resort. Explicit line breaks are kept; each line is
// placed by the alignment.
//
// A text with bestFit shrinks from its fontSize, one unit at a time, down to minFontSize until
// every line fits the rectangle and no word had to be broken.

#include <string>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace tollip {

struct TextLine {
    std::string text;  // UTF-8, without the break
    float width = 0.0f;
    Vec2 baseline{0.0f};  // left end of the line's baseline, pixels
};

struct BrokenLines {
    std::vector<TextLine> lines;
    bool brokeWord = false;  // a word was wider than a line and split between characters
    float widest = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float pixelSize = 0.0f;   // the em size on screen
    float lineHeight = 0.0f;  // baseline to baseline, line spacing included
    int fontSize = 0;         // the size used, in canvas units (below fontSize when best fit shrank it)
    // Every line is shown whole inside the rectangle, and no word was split.
    bool fits = true;
};

// Breaks `text` into lines no wider than `maxWidth` pixels (no limit when it is 0 or less).
BrokenLines BreakText(const std::string& text, float pixelSize, float maxWidth,
                      const FontMetrics& metrics = FontMetrics::Default());
inline std::vector<TextLine> BreakLines(const std::string& text, float pixelSize, float maxWidth,
                                        const FontMetrics& metrics = FontMetrics::Default()) {
    return BreakText(text, pixelSize, maxWidth, metrics).lines;
}

// The text placed in `screenRect`, where `unitScale` pixels make one canvas unit, measured in the
// weight of its style unless `metrics` are given.
TextLayout LayoutText(const Text& text, const Rect& screenRect, float unitScale, const FontMetrics& metrics);
TextLayout LayoutText(const Text& text, const Rect& screenRect, float unitScale);

}  // namespace tollip
