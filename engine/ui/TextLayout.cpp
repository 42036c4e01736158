/*
 * Turns a Text into positioned lines in three steps. Tokenize cuts the string into measured words,
 * spaces and breaks; BreakLines packs those tokens greedily into lines; LayoutText clips the lines
 * to the rectangle's height and gives each a baseline. Widths are in pixels throughout, because
 * the font size is scaled before anything is measured.
 */
#include "engine/ui/TextLayout.h"

namespace tollip {
namespace {

enum class TokenKind { kWord, kSpace, kBreak };

struct Token {
    TokenKind kind = TokenKind::kWord;
    std::string text;
    float width = 0.0f;
    bool wide = false;  // a single wide character
};

// Words of narrow script, runs of spaces, single wide characters (each one a place to break),
// and line breaks.
std::vector<Token> Tokenize(const std::string& text, float pixelSize, const FontMetrics& metrics) {
    std::vector<Token> tokens;
    size_t index = 0;
    while (index < text.size()) {
        const size_t start = index;
        // NextCodepoint moves index past the character, so start to index spans exactly its UTF-8
        // bytes.
        const char32_t codepoint = NextCodepoint(text, index);
        const std::string bytes = text.substr(start, index - start);
        if (codepoint == U'\n') {
            tokens.push_back({TokenKind::kBreak, {}, 0.0f, false});
            continue;
        }
        // Dropping carriage returns makes a CR LF pair count as one line break.
        if (codepoint == U'\r') {
            continue;
        }
        const float advance = metrics.Advance(codepoint, pixelSize);
        const TokenKind kind = codepoint == U' ' || codepoint == U'\t' ? TokenKind::kSpace : TokenKind::kWord;
        const bool wide = IsWideCodepoint(codepoint);
        // A wide character neither joins the token before it nor lets the next one join, which
        // leaves a place to break on both sides.
        const bool joins = !tokens.empty() && tokens.back().kind == kind && !wide && !tokens.back().wide;
        if (joins) {
            tokens.back().text += bytes;
            tokens.back().width += advance;
        } else {
            tokens.push_back({kind, bytes, advance, wide});
        }
    }
    return tokens;
}

}  // namespace

std::vector<TextLine> BreakLines(const std::string& text, float pixelSize, float maxWidth,
                                 const FontMetrics& metrics) {
    std::vector<TextLine> lines;
    TextLine line;
    std::string pendingSpace;
    float pendingWidth = 0.0f;
    // Ends the current line and throws away the spaces still waiting, so trailing spaces never
    // reach a line's text or width.
    const auto flush = [&] {
        lines.push_back(std::move(line));
        line = TextLine{};
        pendingSpace.clear();
        pendingWidth = 0.0f;
    };
    const bool limited = maxWidth > 0.0f;
    for (const Token& token : Tokenize(text, pixelSize, metrics)) {
        switch (token.kind) {
            case TokenKind::kBreak:
                flush();
                break;
            case TokenKind::kSpace:
                // Spaces at the start of a wrapped line vanish; those between words wait to see
                // whether the next word fits.
                if (!line.text.empty() || lines.empty() || !limited) {
                    // Under a limit, leading spaces are kept on the first line only; later lines
                    // drop them, also after an explicit break. Without a limit they are all kept.
                    pendingSpace += token.text;
                    pendingWidth += token.width;
                }
                break;
            case TokenKind::kWord:
                // With maxWidth 100, a line of 60, a space of 5 and a word of 40 make 105, so the
                // word starts the next line and the space is dropped by flush.
                if (limited && !line.text.empty() && line.width + pendingWidth + token.width > maxWidth) {
                    flush();
                }
                if (limited && line.text.empty() && pendingWidth + token.width > maxWidth) {
                    // Too long for any line: break it between characters.
                    size_t index = 0;
                    while (index < token.text.size()) {
                        const size_t start = index;
                        const float advance = metrics.Advance(NextCodepoint(token.text, index), pixelSize);
                        // The check for an empty line gives each line at least one character, even
                        // one wider than maxWidth. With maxWidth 10 and advances of 4, two
                        // characters fit (8) and the third (12) starts a new line.
                        if (!line.text.empty() && line.width + advance > maxWidth) {
                            flush();
                        }
                        line.text += token.text.substr(start, index - start);
                        line.width += advance;
                    }
                    // The tail of the split word stays in the open line, so the next word may
                    // still follow it there.
                    pendingSpace.clear();
                    pendingWidth = 0.0f;
                    break;
                }
                line.text += pendingSpace + token.text;
                line.width += pendingWidth + token.width;
                pendingSpace.clear();
                pendingWidth = 0.0f;
                break;
        }
    }
    // Empty text still yields one empty line, while a single trailing break adds none: "a\n" gives
    // just "a".
    if (!line.text.empty() || lines.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

TextLayout LayoutText(const Text& text, const Rect& screenRect, float unitScale, const FontMetrics& metrics) {
    TextLayout layout;
    layout.pixelSize = static_cast<float>(text.fontSize) * unitScale;
    layout.lineHeight = metrics.LineHeight(layout.pixelSize) * text.lineSpacing;
    layout.lines = BreakLines(text.text, layout.pixelSize, text.wrap ? screenRect.width : 0.0f, metrics);
    if (text.clipVertically && layout.lineHeight > 0.0f) {
        // The small tolerance keeps a line that fits exactly from being lost to rounding, and the
        // clamp keeps a negative height from reaching the unsigned cast. A height of 50 with lines
        // of 20 fits 2; a height below one line fits none.
        const size_t fits =
            static_cast<size_t>(std::max(0.0f, screenRect.height / layout.lineHeight + 1e-4f));
        if (layout.lines.size() > fits) {
            layout.lines.resize(fits);
        }
    }
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // Measured after clipping, so the alignment places only the lines that remain.
    const float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
    // The y axis points up, so top is the block's upper edge. For a rectangle at 0 of height 100
    // and a block of 40, the middle row gives (100 + 40) * 0.5 = 70, leaving 30 above and 30
    // below.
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
