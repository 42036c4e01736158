#pragma once
// Laying a Text out in its rectangle: lines broken at spaces (anywhere between wide CJK
// characters, and inside a word too long for a line), explicit line breaks kept, each line placed
// by the alignment. What a renderer draws and what tests measure.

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

struct TextLayout {
    std::vector<TextLine> lines;
    float pixelSize = 0.0f;   // the em size on screen
    float lineHeight = 0.0f;  // baseline to baseline, line spacing included
};

// Breaks `text` into lines no wider than `maxWidth` pixels (no limit when it is 0 or less).
std::vector<TextLine> BreakLines(const std::string& text, float pixelSize, float maxWidth,
                                 const FontMetrics& metrics = FontMetrics::Default());

// The text placed in `screenRect`, where `unitScale` pixels make one canvas unit.
TextLayout LayoutText(const Text& text, const Rect& screenRect, float unitScale,
                      const FontMetrics& metrics = FontMetrics::Default());

}  // namespace tollip
