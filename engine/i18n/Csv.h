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

// false with a reason naming the line when the text is not well formed (a quote left open, or
// text after a closing quote).
bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& error);

}  // namespace tollip
