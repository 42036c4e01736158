/*
 * Loads font files into memory for stb_truetype and maps icon names to codepoints. A Font either
 * parses completely or stays empty with a logged warning, and its queries accept both states. The
 * functions in ui_fonts hold one static instance per face, and IconCodepoint joins the name table,
 * read once, with the icon font itself.
 */
#include "engine/ui/UiFonts.h"

#include <stb_truetype.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace tollip {

// stb_truetype does not copy the file: info points into bytes, so the buffer must stay unchanged
// for as long as info is used.
struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font(std::string file, int faceIndex, std::string package)
    : file_(std::move(file)), package_(std::move(package)) {
    auto data = std::make_unique<Data>();
    // Read in one go: the text font's collection is about 20 MB, and reading it a character at a
    // time was most of the first scene's load.
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg return the file's size; a failed open gives -1 and skips the
    // read.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
        data->bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(data->bytes.data()), size)) {
            data->bytes.clear();
        }
    }
    // An empty buffer must not reach the parser, so it takes the same failure path as a missing
    // face.
    const int offset = data->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data->bytes.data(), faceIndex);
    if (offset < 0 || stbtt_InitFont(&data->info, data->bytes.data(), offset) == 0) {
        Log::Warning("Fonts: cannot read '" + file_ + "' (install the Debian package " + package_ +
                     "); its glyphs are not drawn");
        return;
    }
    // Assigned only after parsing succeeds, so a non-null data_ means a usable font.
    data_ = std::move(data);
}

// Defined here because unique_ptr needs the complete Data type to delete it.
Font::~Font() = default;

bool Font::loaded() const {
    return data_ != nullptr;
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Glyph index 0 is the font's missing-glyph entry, so it counts as not found.
    return data_ != nullptr && stbtt_FindGlyphIndex(&data_->info, static_cast<int>(codepoint)) != 0;
}

const stbtt_fontinfo* Font::info() const {
    return data_ != nullptr ? &data_->info : nullptr;
}

namespace ui_fonts {
namespace {

// Lines of the form `"pan_tool": e925,` inside the package's codepoint map.
std::unordered_map<std::string, char32_t> ReadIconNames() {
    std::unordered_map<std::string, char32_t> names;
    std::ifstream in(kIconNamesFile);
    if (!in) {
        Log::Warning(std::string("Fonts: cannot read '") + kIconNamesFile + "' (install the Debian package " +
                     kIconPackage + "); icons are not drawn");
        return names;
    }
    std::string line;
    while (std::getline(in, line)) {
        const size_t open = line.find('"');
        // A failed search passes npos along, so the single test on colon covers all three.
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        const size_t colon = close == std::string::npos ? close : line.find(':', close);
        if (colon == std::string::npos) {
            continue;
        }
        size_t end = colon + 1;
        while (end < line.size() && line[end] == ' ') {
            ++end;
        }
        const size_t digits = end;
        while (end < line.size() && std::isxdigit(static_cast<unsigned char>(line[end])) != 0) {
            ++end;
        }
        // Six hex digits at most keep stoul in range. A name that appears twice keeps its first
        // codepoint.
        if (end > digits && end - digits <= 6) {
            names.emplace(line.substr(open + 1, close - open - 1),
                          static_cast<char32_t>(std::stoul(line.substr(digits, end - digits), nullptr, 16)));
        }
    }
    return names;
}

}  // namespace

const Font& Text() {
    static const Font font(kTextFile, kTextFace, kTextPackage);
    return font;
}

const Font& BoldText() {
    static const Font font(kBoldTextFile, kTextFace, kTextPackage);
    return font;
}

const Font& Icons() {
    static const Font font(kIconFile, 0, kIconPackage);
    return font;
}

std::optional<char32_t> IconCodepoint(std::string_view name) {
    static const std::unordered_map<std::string, char32_t> names = ReadIconNames();
    const auto found = names.find(std::string(name));
    // A name in the table is not enough: the loaded font must also have the glyph, so nothing is
    // found without the icon font.
    if (found == names.end() || !Icons().HasGlyph(found->second)) {
        return std::nullopt;
    }
    return found->second;
}

std::string_view IconName(std::string_view sprite) {
    // The result views the caller's characters and is valid only as long as they are.
    return sprite.starts_with(kIconPrefix) ? sprite.substr(kIconPrefix.size()) : std::string_view{};
}

}  // namespace ui_fonts
}  // namespace tollip
