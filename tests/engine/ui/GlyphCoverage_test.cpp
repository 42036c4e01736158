/*
 * Checks two text scanners that report characters or icons the UI fonts cannot draw, feeding each
 * a small in-memory file and comparing the file name, line and wording of the errors returned.
 */
#include <gtest/gtest.h>

#include "engine/ui/GlyphCoverage.h"
#include "engine/ui/UiFonts.h"

namespace tollip {
namespace {

TEST(GlyphCoverageTest, ATranslationWithACharacterTheFontLacksIsReportedWithItsLine) {
    const std::string csv =
        "Key,English,Korean,Vietnamese\n"
        "play,Play,\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4,Ch\xC6\xA1i\n"         // 플레이, Chơi: drawn
        "wave,Hi \xF0\x9F\x91\x8B,\xEC\x95\x88\xEB\x85\x95,Xin ch\xC3\xA0o\n"  // an emoji in English
        "\"multi\",\"two\nlines\",\xE0\xB8\x81,ok\n";                          // Thai in Korean
    const std::vector<LoadError> errors =
        FindUndrawableTranslations(csv, "localization.csv", ui_fonts::Text());
    // Fatal on a wrong count, because the checks below index both entries.
    ASSERT_EQ(errors.size(), 2u) << JoinErrors(errors);
    EXPECT_EQ(errors[0].ToString(),
              "localization.csv:3: the English text of 'wave' has U+1F44B, which the UI font does not draw");
    EXPECT_EQ(errors[1].line, 4);
    EXPECT_NE(errors[1].message.find("the Korean text of 'multi' has U+0E01"), std::string::npos)
        << errors[1].message;

    // With no font file to load, the same text gives one error naming the package to install, not
    // one per character.
    const Font missing("/nonexistent/font.ttf", 0, "fonts-example");
    const std::vector<LoadError> noFont = FindUndrawableTranslations(csv, "localization.csv", missing);
    ASSERT_EQ(noFont.size(), 1u);
    EXPECT_NE(noFont[0].message.find("install the Debian package fonts-example"), std::string::npos);
}

TEST(GlyphCoverageTest, AnIconTheIconFontLacksIsReportedWithItsLine) {
    const std::string json =
        "{ \"sprite\": \"icon:close\",\n"
        "  \"other\": \"iconic\", \"picture\": \"icon:no_such_icon\" }\n";
    // "iconic" lacks the "icon:" prefix, so it is not taken for an icon name.
    const std::vector<LoadError> errors = FindUnknownIcons(json, "prefabs/Room.json");
    ASSERT_EQ(errors.size(), 1u) << JoinErrors(errors);
    EXPECT_EQ(errors[0].ToString(), "prefabs/Room.json:2: the icon font has no icon named 'no_such_icon'");
}

}  // namespace
}  // namespace tollip
