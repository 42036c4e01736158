#pragma once
// Reading comma-separated tables (RFC 4180): fields split by commas, records by CRLF or LF;
// a field in double quotes may hold commas, line breaks and doubled quotes (""). A UTF-8 byte
// order mark at the start is skipped. Text is kept as UTF-8 bytes, unchanged.

#include <string>
#include <string_view>
#include <vector>

namespace tollip {

struct CsvRecord {
    int line = 0;  // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// A record with more fields than this is refused: our widest table has a key and eight languages,
// and a header of a million empty columns would otherwise cost a million strings per row.
constexpr size_t kMaximumCsvFields = 64;

// false with a reason naming the line when the text is not well formed (a quote left open, text
// after a closing quote, or a record of more than kMaximumCsvFields fields).
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& error);

}  // namespace tollip
