#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFonts.h"

namespace tollip {
namespace {

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

TEST(FontMetricsTest, TheUiFontMeasuresLatinAndCjk) {
    const FontMetrics& metrics = FontMetrics::Default();
    ASSERT_TRUE(metrics.measuresFont()) << "the setup script installs " << ui_fonts::kTextPackage;
    EXPECT_GT(metrics.Advance(U'W', 20), metrics.Advance(U'i', 20));
    EXPECT_NEAR(metrics.Advance(U'\u65E5', 20), 20.0f, 0.5f);  // a CJK ideograph is one em
    EXPECT_FLOAT_EQ(metrics.Advance(U'a', 40), 2 * metrics.Advance(U'a', 20));
    // The bold weight of the same family: measured with its own, wider, advances.
    ASSERT_TRUE(FontMetrics::Of(FontStyle::kBold).measuresFont());
    EXPECT_GT(FontMetrics::Of(FontStyle::kBold).Advance(U'a', 20), metrics.Advance(U'a', 20));

    const FontMetrics estimate;  // no files: the estimate
    EXPECT_FLOAT_EQ(estimate.Advance(U'a', 20), 11.0f);
    EXPECT_FLOAT_EQ(estimate.Advance(U'\uD55C', 20), 20.0f);
}

TEST(UiFontsTest, OneFamilyDrawsEveryScriptOfTheTableAndIconsAreFoundByName) {
    const Font& text = ui_fonts::Text();
    ASSERT_TRUE(text.loaded()) << "the setup script installs " << ui_fonts::kTextPackage;
    int missingHangul = 0;
    for (char32_t syllable = 0xAC00; syllable <= 0xD7A3; ++syllable) {
        missingHangul += text.HasGlyph(syllable) ? 0 : 1;
    }
    EXPECT_EQ(missingHangul, 0);
    for (const char32_t c :
         std::u32string_view(U"Aé\u00E7\u1EC7\u01B0\u0111\u3042\u30C3\u30FC\u5B8C\uFF01")) {
        EXPECT_TRUE(text.HasGlyph(c)) << std::hex << static_cast<uint32_t>(c);
    }
    EXPECT_FALSE(text.HasGlyph(0x1F600));  // no emoji: a translation using one must be caught

    ASSERT_TRUE(ui_fonts::Icons().loaded()) << "the setup script installs " << ui_fonts::kIconPackage;
    EXPECT_EQ(ui_fonts::IconCodepoint("pan_tool"), std::optional<char32_t>(0xE925));
    EXPECT_EQ(ui_fonts::IconCodepoint("no_such_icon"), std::nullopt);
    EXPECT_EQ(ui_fonts::IconName("icon:lightbulb"), "lightbulb");
    EXPECT_EQ(ui_fonts::IconName("hand"), "");
}

TEST(TextLayoutTest, LinesBreakAtSpacesBetweenWideCharactersAndInsideLongWords) {
    const FontMetrics estimate;  // 11 px per narrow character at 20 px
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"find the red key", 0, {"find the red key"}},
        {"find the red key", 100, {"find the", "red key"}},  // "find the red" is 132 px
        {"one\ntwo three", 1000, {"one", "two three"}},
        {"abcdefghijkl", 55, {"abcde", "fghij", "kl"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
         60,
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x81\xA7\xE3\x81\x99"}},
        {"", 100, {""}},
        // After a hyphen, never before it; a leading minus stays with its number.
        {"Demi-tour", 66, {"Demi-", "tour"}},
        {"Demi-tour", 99, {"Demi-tour"}},
        {"-10 -20", 44, {"-10", "-20"}},
        // A mark after a French space never starts a line.
        {"Mission accomplie !", 187, {"Mission", "accomplie !"}},
        // Japanese: closing punctuation, small kana and the long-vowel mark never start a line,
        // an opening bracket never ends one.
        {"\u3042\u3044\u3046\u3002", 60, {"\u3042\u3044", "\u3046\u3002"}},
        {"\u3042\u3044\u3046\u3063", 60, {"\u3042\u3044", "\u3046\u3063"}},
        {"\u3042\u3044\u3046\u30FC", 60, {"\u3042\u3044", "\u3046\u30FC"}},
        {"\u3042\u3044\u300C\u3046", 60, {"\u3042\u3044", "\u300C\u3046"}},
        // Korean breaks at spaces only.
        {"\uC120\uBC18\uC758 \uB4DC\uB860\uC744", 95, {"\uC120\uBC18\uC758", "\uB4DC\uB860\uC744"}},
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
    const FontMetrics estimate;
    Text text;
    text.text = "ab\nabcd";
    text.fontSize = 10;  // 20 px at two pixels per unit: 11 px per character, 24 px per line
    const Rect rect{100, 200, 300, 100};
    text.alignment = TextAnchor::kMiddleCenter;
    TextLayout layout = LayoutText(text, rect, 2.0f, estimate);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline.x, 100 + (300 - 22) / 2.0f);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.x, 100 + (300 - 44) / 2.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline.y, 200 + (100 + 48) / 2.0f - 16);  // ascent 0.8 em
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.y, layout.lines[0].baseline.y - 24);

    text.alignment = TextAnchor::kLowerRight;
    layout = LayoutText(text, rect, 2.0f, estimate);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.x, 400 - 44);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline.y, 200 + 48 - 16 - 24);

    // Lines that do not fit the height are dropped.
    text.text = "1\n2\n3\n4\n5";
    EXPECT_EQ(LayoutText(text, rect, 2.0f, estimate).lines.size(), 4u);
    text.clipVertically = false;
    EXPECT_EQ(LayoutText(text, rect, 2.0f, estimate).lines.size(), 5u);
}

TEST(TextLayoutTest, BestFitShrinksUntilEveryWordAndLineFits) {
    const FontMetrics estimate;  // 0.55 em per character, lines of 1.2 em
    Text text;
    text.text = "Take the drone from the shelf and press the hand button.";
    text.fontSize = 40;
    text.bestFit = true;
    text.minFontSize = 10;
    const Rect box{0, 0, 300, 100};

    const TextLayout fitted = LayoutText(text, box, 1.0f, estimate);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 40);
    EXPECT_GE(fitted.fontSize, 10);
    std::string shown;
    for (const TextLine& line : fitted.lines) {
        EXPECT_LE(line.width, box.width) << line.text;
        shown += (shown.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(shown, text.text);  // whole, not cut at "...and press the"
    // The largest size that fits: one unit more does not.
    text.fontSize = fitted.fontSize + 1;
    text.bestFit = false;
    EXPECT_FALSE(LayoutText(text, box, 1.0f, estimate).fits);

    // A word too long at the smallest size: shrink stops there and the layout says it does not fit.
    text.text = "Unbreakablewordthatnevercouldfit";
    text.fontSize = 40;
    text.bestFit = true;
    text.minFontSize = 30;
    const TextLayout tooLong = LayoutText(text, box, 1.0f, estimate);
    EXPECT_EQ(tooLong.fontSize, 30);
    EXPECT_FALSE(tooLong.fits);
}

}  // namespace
}  // namespace tollip
