/*
 * Turns a string and a rectangle into positioned lines of text. SplitPieces cuts the text into
 * unbreakable pieces, BreakText packs them greedily into lines, and Break wraps that with the
 * pixel size and the vertical clipping of one font size. LayoutText repeats Break at smaller sizes
 * while best fit asks for it, then gives each line its baseline. The overload without metrics
 * keeps finished layouts in a static map shared by its callers without a lock, so calls to it must
 * not run at the same time.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace tollip {
namespace {

bool IsSpace(char32_t c) {
    // The no-break space U+00A0 is not listed, so it counts as part of a word and no line ends at
    // it.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7A3);
}

// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    // Hangul is taken out by hand because Korean wraps at spaces, like Latin text.
    return IsWideCodepoint(c) && !IsHangul(c);
}

// Closing punctuation, small kana and the long-vowel mark never start a line.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!),.:;?]}\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019"
        U"\u301F\u30FB\u30FC\u30FD\u30FE\u309D\u309E\u3005\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F"
        U"\uFF3D\uFF5D\uFF70"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Opening brackets never end a line.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool IsHyphen(char32_t c) {
    return c == U'-' || c == 0x2010;
}

// The original UTF-8 bytes travel with each glyph, so a word can be split between characters
// without encoding them again.
struct Glyph {
    char32_t codepoint = 0;
    std::string bytes;
    float advance = 0.0f;
};

// May a line end between `before` and `after`, neither a space? `wordSoFar` tells whether the word
// had something other than hyphens before `before`, so a leading "-" stays with its number.
bool MayBreakBetween(char32_t before, char32_t after, bool wordSoFar) {
    // The prohibitions come first and so outrank both the hyphen rule and the free breaks of wide
    // scripts.
    if (NoBreakBefore(after) || NoBreakAfter(before)) {
        return false;
    }
    if (IsHyphen(before)) {
        // A run such as "--" is not split in the middle; the break comes after its last hyphen.
        return wordSoFar && !IsHyphen(after);
    }
    return BreaksAnywhere(before) || BreaksAnywhere(after);
}

// A piece that never breaks inside (a word, a part of a hyphenated word, one ideograph with the
// punctuation that clings to it), then the spaces after it.
struct Piece {
    std::string text;
    float width = 0.0f;
    std::vector<Glyph> glyphs;
    std::string spaces;
    float spacesWidth = 0.0f;
    bool lineBreakAfter = false;
};

// Walks the text once, carrying the previous codepoint (0 at the start of a line) and whether the
// word already has a character other than a hyphen. "Demi-tour" gives "Demi-" and "tour", while
// "-5" stays one piece because nothing but the hyphen precedes the digit.
std::vector<Piece> SplitPieces(const std::string& text, float pixelSize, const FontMetrics& metrics) {
    // Starting with one piece keeps back() valid, and lets an empty text still yield a piece.
    std::vector<Piece> pieces(1);
    char32_t previous = 0;
    bool wordSoFar = false;
    size_t index = 0;
    while (index < text.size()) {
        const size_t start = index;
        const char32_t c = NextCodepoint(text, index);
        // Dropping the carriage return makes "\r\n" count as a single line break.
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            pieces.back().lineBreakAfter = true;
            pieces.emplace_back();
            previous = 0;
            wordSoFar = false;
            continue;
        }
        Glyph glyph{c, text.substr(start, index - start), metrics.Advance(c, pixelSize)};
        if (IsSpace(c)) {
            pieces.back().spaces += glyph.bytes;
            pieces.back().spacesWidth += glyph.advance;
            previous = c;
            continue;
        }
        // Needs text before the spaces: a mark after leading spaces has no word to hold on to.
        const bool clings = IsSpace(previous) && NoBreakBefore(c) && !pieces.back().text.empty();
        if (clings) {
            // French sets a space before "!" and "?"; the mark still never starts a line.
            Piece& piece = pieces.back();
            piece.text += piece.spaces;
            piece.width += piece.spacesWidth;
            // The whole run of spaces becomes one glyph, so splitting an overlong word keeps the
            // run together.
            piece.glyphs.push_back({U' ', piece.spaces, piece.spacesWidth});
            piece.spaces.clear();
            piece.spacesWidth = 0.0f;
        }
        const bool afterSpace = IsSpace(previous) && !clings;
        const bool opensPiece = afterSpace || (previous != 0 && MayBreakBetween(previous, c, wordSoFar));
        // The check avoids an empty piece after a line break, where a fresh one is already
        // waiting.
        if (opensPiece && !(pieces.back().text.empty() && pieces.back().spaces.empty())) {
            pieces.emplace_back();
        }
        // A mark that clings continues its word, so wordSoFar is reset only for a real new word.
        if (afterSpace || previous == 0) {
            wordSoFar = false;
        }
        Piece& piece = pieces.back();
        piece.text += glyph.bytes;
        piece.width += glyph.advance;
        piece.glyphs.push_back(std::move(glyph));
        wordSoFar = wordSoFar || !IsHyphen(c);
        previous = c;
    }
    return pieces;
}

}  // namespace

// Each piece joins the current line if it fits together with the spaces waiting before it;
// otherwise it starts the next line. Spaces at a line's end are left out of its text and width, so
// they do not disturb alignment.
BrokenLines BreakText(const std::string& text, float pixelSize, float maxWidth, const FontMetrics& metrics) {
    BrokenLines result;
    TextLine line;
    std::string pendingSpaces;  // after the line's last piece: kept only if another piece follows
    float pendingWidth = 0.0f;
    const auto endLine = [&] {
        result.widest = std::max(result.widest, line.width);
        result.lines.push_back(std::move(line));
        line = TextLine{};
        pendingSpaces.clear();
        pendingWidth = 0.0f;
    };
    const bool limited = maxWidth > 0.0f;
    for (const Piece& piece : SplitPieces(text, pixelSize, metrics)) {
        if (!piece.text.empty()) {
            // With maxWidth 100, a line of 60, spaces of 5 and a piece of 40 make 105, so the line
            // ends first.
            if (limited && !line.text.empty() && line.width + pendingWidth + piece.width > maxWidth) {
                endLine();
            }
            // Tested after the wrap above, so an overlong word starts on a line of its own before
            // it is split.
            if (limited && line.text.empty() && piece.width > maxWidth) {
                result.brokeWord = true;
                for (const Glyph& glyph : piece.glyphs) {
                    // A line takes at least one glyph even if that glyph is too wide, so no empty
                    // lines appear and the loop moves on.
                    if (!line.text.empty() && line.width + glyph.advance > maxWidth) {
                        endLine();
                    }
                    line.text += glyph.bytes;
                    line.width += glyph.advance;
                }
            } else {
                line.text += pendingSpaces + piece.text;
                line.width += pendingWidth + piece.width;
            }
            pendingSpaces.clear();
            pendingWidth = 0.0f;
        }
        // A piece of spaces alone comes from the start of the text or from just after an explicit
        // break. In the second case it is kept only when there is no width limit.
        if (!piece.spaces.empty() && (!line.text.empty() || result.lines.empty() || !limited)) {
            // Spaces that lead a wrapped line vanish; those after a word wait for the next one.
            if (line.text.empty()) {
                line.text = piece.spaces;
                line.width = piece.spacesWidth;
            } else {
                pendingSpaces += piece.spaces;
                pendingWidth += piece.spacesWidth;
            }
        }
        if (piece.lineBreakAfter) {
            endLine();
        }
    }
    // An empty text gives one empty line, but a final line break does not add another.
    if (!line.text.empty() || result.lines.empty()) {
        endLine();
    }
    return result;
}

namespace {

// The outcome of one attempt at a font size; shown counts the lines left after vertical clipping.
struct Placed {
    BrokenLines broken;
    float pixelSize = 0.0f;
    float lineHeight = 0.0f;
    size_t shown = 0;
};

Placed Break(const Text& text, int fontSize, const Rect& rect, float unitScale, const FontMetrics& metrics) {
    Placed placed;
    placed.pixelSize = static_cast<float>(fontSize) * unitScale;
    placed.lineHeight = metrics.LineHeight(placed.pixelSize) * text.lineSpacing;
    placed.broken = BreakText(text.text, placed.pixelSize, text.wrap ? rect.width : 0.0f, metrics);
    placed.shown = placed.broken.lines.size();
    // A height of 100 with lines of 30 shows 3. The small addition keeps a line that fits exactly
    // from being lost to rounding, and a line height of zero skips the division.
    if (text.clipVertically && placed.lineHeight > 0.0f) {
        placed.shown = std::min(placed.shown,
                                static_cast<size_t>(std::max(0.0f, rect.height / placed.lineHeight + 1e-4f)));
    }
    return placed;
}

// The line count can differ only when clipVertically is set, so without it the height plays no
// part. Half a pixel of width is forgiven.
bool Fits(const Placed& placed, const Rect& rect) {
    return placed.shown == placed.broken.lines.size() && !placed.broken.brokeWord &&
           placed.broken.widest <= rect.width + 0.5f;
}

}  // namespace

namespace {

// Everything a layout in a style's own metrics depends on.
struct LayoutKey {
    std::string text;
    Rect rect;
    float unitScale = 0.0f;
    float lineSpacing = 0.0f;
    int fontSize = 0;
    int minFontSize = 0;
    FontStyle fontStyle = FontStyle::kNormal;
    TextAnchor alignment = TextAnchor::kUpperLeft;
    bool bestFit = false;
    bool wrap = false;
    bool clipVertically = false;

    // A new input to the layout must be added here, to the fields and to the key built in
    // LayoutText, or a changed text would get a stale layout.
    bool operator==(const LayoutKey& other) const {
        return text == other.text && rect.x == other.rect.x && rect.y == other.rect.y &&
               rect.width == other.rect.width && rect.height == other.rect.height &&
               unitScale == other.unitScale && lineSpacing == other.lineSpacing &&
               fontSize == other.fontSize && minFontSize == other.minFontSize &&
               fontStyle == other.fontStyle && alignment == other.alignment && bestFit == other.bestFit &&
               wrap == other.wrap && clipVertically == other.clipVertically;
    }
};

// Leaves out some fields, such as lineSpacing and wrap; keys that differ only there share a hash
// and are told apart by operator==.
struct LayoutKeyHash {
    size_t operator()(const LayoutKey& key) const {
        size_t hash = std::hash<std::string>()(key.text);
        const auto mix = [&hash](size_t value) {
            hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
        };
        for (const float value : {key.rect.x, key.rect.y, key.rect.width, key.rect.height, key.unitScale}) {
            mix(std::hash<float>()(value));
        }
        // The shift leaves the low byte free for the alignment.
        mix(static_cast<size_t>(key.fontSize) << 8 | static_cast<size_t>(key.alignment));
        return hash;
    }
};

}  // namespace

TextLayout LayoutText(const Text& text, const Rect& screenRect, float unitScale) {
    // The UI lays every text out again in every frame, though few change: the layouts of what was
    // shown lately are kept (a style's metrics never change, so the same inputs give the same
    // layout). The store is emptied when it grows past what a few screens hold.
    constexpr size_t kKeptLayouts = 1024;
    static std::unordered_map<LayoutKey, TextLayout, LayoutKeyHash> kept;
    LayoutKey key{.text = text.text,
                  .rect = screenRect,
                  .unitScale = unitScale,
                  .lineSpacing = text.lineSpacing,
                  .fontSize = text.fontSize,
                  .minFontSize = text.minFontSize,
                  .fontStyle = text.fontStyle,
                  .alignment = text.alignment,
                  .bestFit = text.bestFit,
                  .wrap = text.wrap,
                  .clipVertically = text.clipVertically};
    if (const auto found = kept.find(key); found != kept.end()) {
        return found->second;
    }
    TextLayout layout = LayoutText(text, screenRect, unitScale, FontMetrics::Of(text.fontStyle));
    // Clearing before the insertion means the newest layout is kept.
    if (kept.size() >= kKeptLayouts) {
        kept.clear();
    }
    kept.emplace(std::move(key), layout);
    return layout;
}

// Does not use the store, since its key says nothing about which metrics were given.
TextLayout LayoutText(const Text& text, const Rect& screenRect, float unitScale, const FontMetrics& metrics) {
    int fontSize = text.fontSize;
    Placed placed = Break(text, fontSize, screenRect, unitScale, metrics);
    if (text.bestFit) {
        // Never below 1 and never above fontSize, so a minFontSize of 40 with a fontSize of 30
        // gives 30 and nothing shrinks.
        const int smallest = std::max(1, std::min(text.minFontSize, text.fontSize));
        // Every size is broken afresh, because smaller glyphs may change where lines end. If none
        // fits, the smallest is used and fits is false.
        while (!Fits(placed, screenRect) && fontSize > smallest) {
            --fontSize;
            placed = Break(text, fontSize, screenRect, unitScale, metrics);
        }
    }
    TextLayout layout;
    layout.fontSize = fontSize;
    layout.pixelSize = placed.pixelSize;
    layout.lineHeight = placed.lineHeight;
    // Must come before the move below, because Fits compares shown with the number of broken
    // lines.
    layout.fits = Fits(placed, screenRect);
    layout.lines = std::move(placed.broken.lines);
    layout.lines.resize(placed.shown);

    // Relies on TextAnchor being numbered row by row from the upper left: 5 gives column 2 and row
    // 1, the middle right.
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
    // The y axis points up, so top is the block's upper edge. In a rectangle at y 0 with height
    // 100, a block of 60 has its top at 100, 80 or 60 for upper, middle and lower.
    const float top = row == 0   ? screenRect.y + screenRect.height
                      : row == 1 ? screenRect.y + (screenRect.height + blockHeight) * 0.5f
                                 : screenRect.y + blockHeight;
    const float ascent = metrics.Ascent(layout.pixelSize);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        const float x = column == 0   ? screenRect.x
                        : column == 1 ? screenRect.x + (screenRect.width - line.width) * 0.5f
                                      : screenRect.x + screenRect.width - line.width;
        line.baseline = {x, top - ascent - layout.lineHeight * static_cast<float>(i)};
    }
    return layout;
}

}  // namespace tollip
