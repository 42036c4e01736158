/*
 * Checks content against the fonts before it is shown, returning problems as a list that is empty
 * when nothing was found. One check parses the translation table and decodes each cell codepoint
 * by codepoint, asking the font for a glyph. The other scans raw text for quoted icon names and
 * looks each up in the icon font, counting lines as it goes.
 */
#include "engine/ui/GlyphCoverage.h"

#include <cstdio>

#include "engine/i18n/Csv.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UiFonts.h"

namespace tollip {
namespace {

std::string CodepointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

bool IsLayoutControl(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\t';
}

}  // namespace

std::vector<LoadError> FindUndrawableTranslations(std::string_view csv, const std::string& file,
                                                  const Font& font) {
    if (!font.loaded()) {
        return {{file,
                 0,
                 {},
                 "the UI font '" + font.file() + "' is missing (install the Debian package " +
                     font.package() + ")"}};
    }
    std::vector<CsvRecord> records;
    std::string error;
    if (!ParseCsv(csv, records, error)) {
        return {{file, 0, {}, error}};
    }
    std::vector<LoadError> errors;
    if (records.empty()) {
        return errors;
    }
    const std::vector<std::string>& header = records.front().fields;
    for (size_t row = 1; row < records.size(); ++row) {
        const CsvRecord& record = records[row];
        // Column 0 holds the term, so translations start at 1. Cells beyond the header are
        // skipped, as they have no language name to report.
        for (size_t column = 1; column < record.fields.size() && column < header.size(); ++column) {
            const std::string& text = record.fields[column];
            size_t index = 0;
            while (index < text.size()) {
                const char32_t c = NextCodepoint(text, index);
                // Line breaks and tabs are let through first, since they need no glyph.
                if (!IsLayoutControl(c) && !font.HasGlyph(c)) {
                    errors.push_back({file,
                                      record.line,
                                      {},
                                      "the " + header[column] + " text of '" + record.fields.front() +
                                          "' has " + CodepointName(c) + ", which the UI font does not draw"});
                    // One report per text is enough; the next column is still checked.
                    break;
                }
            }
        }
    }
    return errors;
}

std::vector<LoadError> FindUnknownIcons(std::string_view text, const std::string& file) {
    std::vector<LoadError> errors;
    // Including the opening quote limits matches to strings that begin with the prefix.
    const std::string quotedPrefix = "\"" + std::string(ui_fonts::kIconPrefix);
    int line = 1;
    size_t lineStart = 0;
    for (size_t at = text.find(quotedPrefix); at != std::string_view::npos;
         at = text.find(quotedPrefix, at + 1)) {
        // Counts only the newlines since the last match. With newlines at 5 and 9 and a match at
        // 12, line goes from 1 to 3 and lineStart becomes 10, where the next count resumes.
        for (size_t i = text.find('\n', lineStart); i != std::string_view::npos && i < at;
             i = text.find('\n', i + 1)) {
            ++line;
            lineStart = i + 1;
        }
        const size_t nameStart = at + quotedPrefix.size();
        const size_t nameEnd = text.find('"', nameStart);
        if (nameEnd == std::string_view::npos) {
            // With no quote left in the text, no later match can exist either.
            break;
        }
        const std::string_view name = text.substr(nameStart, nameEnd - nameStart);
        if (!ui_fonts::IconCodepoint(name)) {
            errors.push_back({file, line, "", "the icon font has no icon named '" + std::string(name) + "'"});
        }
    }
    return errors;
}

}  // namespace tollip
