/*
 * Splits the text in one forward pass, with one index and a line count kept beside it for error
 * messages. Each turn of the outer loop makes a record, each turn of the inner loop a field, and
 * the character after the field decides whether the record goes on. On failure the records
 * finished so far stay in the output, so the result must be checked first.
 */
#include "engine/i18n/Csv.h"

namespace tollip {

bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& error) {
    records.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            // A quote opens a quoted field only as its first character; in a"b it is kept as plain
            // text.
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        error = "line " + std::to_string(opened) + ": a quoted field is never closed";
                        return false;
                    }
                    if (text[i] == '"') {
                        // Inside quotes a doubled quote stands for one, so "a""b" reads as a"b.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n') {
                        ++line;
                    }
                    field += text[i++];
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    error = "line " + std::to_string(line) + ": text after a closing quote";
                    return false;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    field += text[i++];
                }
            }
            // Tested before the push, so field 64 is accepted and field 65 fails.
            if (record.fields.size() == kMaximumCsvFields) {
                error = "line " + std::to_string(record.line) + ": more than " +
                        std::to_string(kMaximumCsvFields) + " fields";
                return false;
            }
            record.fields.push_back(std::move(field));
            // A comma promises another field even at the end of the text: "a," gives two, the
            // second empty.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == '\r') {
                ++i;
            }
            if (i < text.size() && text[i] == '\n') {
                ++i;
                ++line;
            }
            endOfRecord = true;
        }
        // A blank line is no record.
        if (!(record.fields.size() == 1 && record.fields[0].empty())) {
            records.push_back(std::move(record));
        }
    }
    return true;
}

}  // namespace tollip
