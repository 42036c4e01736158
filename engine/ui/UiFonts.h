#pragma once
// The UI's two fonts, chosen here and nowhere else.
//
// Text of every language the game is translated into (Latin with its accents, Vietnamese, kana,
// kanji and all 11,172 Hangul syllables) is set in one family, Noto Sans CJK (Debian's
// fonts-noto-cjk, SIL Open Font Licence), so a line never mixes the look of two faces. Pictures on
// buttons and notices come from Material Icons (fonts-material-design-icons-iconfont, Apache 2.0):
// an Image whose sprite is "icon:<name>" draws that icon, named as the icon font names it
// ("icon:pan_tool"). Both are read where their packages install them (scripts/setup.sh installs
// them); a missing file is logged once, naming the package that brings it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct stbtt_fontinfo;

namespace tollip {

// One face of a font file, read whole into memory.
class Font {
  public:
    // Reads face `faceIndex` of `file`; one that cannot be read leaves the font empty and is
    // logged with the package to install.
    Font(std::string file, int faceIndex, std::string package);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const;
    bool HasGlyph(char32_t codepoint) const;
    // Null when the font is not loaded.
    const stbtt_fontinfo* info() const;
    const std::string& file() const { return file_; }
    const std::string& package() const { return package_; }

  private:
    struct Data;
    std::unique_ptr<Data> data_;
    std::string file_;
    std::string package_;
};

namespace ui_fonts {

inline constexpr const char* kTextFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
inline constexpr const char* kBoldTextFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
inline constexpr int kTextFace = 0;  // the collection's Japanese face, which also holds all of Hangul
inline constexpr const char* kTextPackage = "fonts-noto-cjk";
inline constexpr const char* kIconFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
// The package's own table of icon names and their codepoints.
inline constexpr const char* kIconNamesFile =
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
inline constexpr const char* kIconPackage = "fonts-material-design-icons-iconfont";
inline constexpr std::string_view kIconPrefix = "icon:";

// Loaded on first use, kept for the run.
const Font& Text();
const Font& BoldText();  // the same family's bold weight, for titles and banners
const Font& Icons();

// The codepoint of an icon by its name; empty for a name the icon font does not have.
std::optional<char32_t> IconCodepoint(std::string_view name);
// The icon name of an "icon:<name>" sprite; empty for any other sprite.
std::string_view IconName(std::string_view sprite);

}  // namespace ui_fonts
}  // namespace tollip
