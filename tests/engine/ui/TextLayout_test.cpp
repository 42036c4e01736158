/*
 * Checks how text is measured, broken into lines and placed in a rectangle. FontMetrics supplies
 * the advance widths, BreakLines uses them to split a string, and LayoutText turns a Text and a
 * Rect into lines with baselines. Apart from the check of the installed faces, the tests use
 * metrics built from an empty file list, so the expected numbers do not depend on the machine's
 * fonts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"

namespace tollip {
namespace {

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

TEST(FontMetricsTest, TheSystemFacesMeasureLatinAndCjk) {
    const FontMetrics& metrics = FontMetrics::Default();
    // Stops the test here when a face is absent, since the widths below would then say nothing
    // about the real fonts.
    ASSERT_EQ(metrics.faceCount(), 2)
        << "DejaVu Sans and Droid Sans Fallback are installed by the setup script";
    EXPECT_GT(metrics.Advance(U'W', 20), metrics.Advance(U'i', 20));
    EXPECT_NEAR(metrics.Advance(U'\u65E5', 20), 20.0f, 0.5f);  // a CJK ideograph is one em
    EXPECT_FLOAT_EQ(metrics.Advance(U'a', 40), 2 * metrics.Advance(U'a', 20));

    // Without files a narrow character counts 0.55 em and a wide one a full em, hence 11 and 20 at
    // size 20.
    const FontMetrics estimate(std::vector<std::string>{});  // no files: the estimate
    EXPECT_FLOAT_EQ(estimate.Advance(U'a', 20), 11.0f);
    EXPECT_FLOAT_EQ(estimate.Advance(U'\uD55C', 20), 20.0f);
}

TEST(TextLayoutTest, LinesBreakAtSpacesBetweenWideCharactersAndInsideLongWords) {
    const FontMetrics estimate(std::vector<std::string>{});  // 11 px per narrow character at 20 px
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> expected;
    };
    // A width of 0 means no limit, and empty text still gives one empty line. A line that fits
    // exactly is kept: 55 px holds five characters of 11. The escaped text is five wide characters
    // of 20 px, so 60 px takes three and leaves two.
    const Case cases[] = {
        {"find the red key", 0, {"find the red key"}},
        {"find the red key", 100, {"find the", "red key"}},  // "find the red" is 132 px
        {"one\ntwo three", 1000, {"one", "two three"}},
        {"abcdefghijkl", 55, {"abcde", "fghij", "kl"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
         60,
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x81\xA7\xE3\x81\x99"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        const std::vector<TextLine> lines = BreakLines(c.text, 20, c.maxWidth, estimate);
        EXPECT_EQ(Texts(lines), c.expected) << c.text;
        for (const TextLine& line : lines) {
            EXPECT_TRUE(c.maxWidth <= 0 || line.width <= c.maxWidth) << line.text;
        }
    }
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    const FontMetrics estimate(std::vector<std::string>{});
    Text text;
    text.text = "ab\nabcd";
    text.fontSize = 10;  // 20 px at two pixels per unit: 11 px per character, 24 px per line
    const Rect rect{100, 200, 300, 100};
    text.alignment = TextAnchor::kMiddleCenter;
    TextLayout layout = LayoutText(text, rect, 2.0f, estimate);
    ASSERT_EQ(layout.lines.size(), 2u);
    // Two characters are 22 px wide, leaving 278 to share: the line starts at 239.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline.x, 100 + (300 - 22) / 2.0f);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.x, 100 + (300 - 44) / 2.0f);
    // With y upwards, the 48 px block centred in 100 has its top at 274, and the baseline lies 16
    // lower, at 258.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline.y, 200 + (100 + 48) / 2.0f - 16);  // ascent 0.8 em
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.y, layout.lines[0].baseline.y - 24);

    text.alignment = TextAnchor::kLowerRight;
    layout = LayoutText(text, rect, 2.0f, estimate);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.x, 400 - 44);
    // The block sits on the bottom edge, so its top is 248 and the baselines are 232 and 208.
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.y, 200 + 48 - 16 - 24);

    // Lines that do not fit the height are dropped.
    text.text = "1\n2\n3\n4\n5";
    // Four lines take 96 of the 100 px; a fifth would need 120.
    EXPECT_EQ(LayoutText(text, rect, 2.0f, estimate).lines.size(), 4u);
    text.clipVertically = false;
    EXPECT_EQ(LayoutText(text, rect, 2.0f, estimate).lines.size(), 5u);
}

}  // namespace
}  // namespace tollip
