/*
 * Finds line numbers in JSON text by scanning its characters, without building any values. One
 * function counts newlines up to an offset; the other follows strings, comments and nesting depth
 * just closely enough to note where the elements of one top-level array begin.
 */
#include "engine/anim/JsonLines.h"

#include <string>

namespace tollip {

int LineOfOffset(std::string_view text, size_t offset) {
    int line = 1;
    const size_t end = offset < text.size() ? offset : text.size();
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

std::vector<int> ArrayElementLines(std::string_view text, std::string_view key) {
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool keyMatched = false;     // the last string at depth 1 was `key`
    int arrayDepth = -1;         // depth inside the array we are after, once found
    bool expectElement = false;  // the next value starts an element
    std::string lastString;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
            // Steps back so that the loop's own increment lands on the newline, which then gets
            // counted.
            --i;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
                if (text[i] == '\n') {
                    ++line;
                }
                ++i;
            }
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            continue;
        }
        // Comes after the skipping of blanks and comments and before the look at the kind of
        // value, so any element counts, at the line of its first character. The test for ']' keeps
        // an empty array or a trailing comma from adding a line.
        if (expectElement && c != ']') {
            lines.push_back(line);
            expectElement = false;
        }
        if (c == '"') {
            lastString.clear();
            // Strings are consumed whole, so brackets, commas and slashes inside them never reach
            // the tests below. An escaped quote does not end the string.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    ++i;
                }
                lastString.push_back(text[i]);
            }
            keyMatched = depth == 1 && lastString == key;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
            if (c == '[' && keyMatched && arrayDepth < 0) {
                arrayDepth = depth;
                expectElement = true;
            }
            keyMatched = false;
            continue;
        }
        if (c == '}' || c == ']') {
            // Tested before the depth drops: the array's own bracket closes at arrayDepth, those
            // of nested values at a greater depth.
            if (depth == arrayDepth) {
                return lines;
            }
            --depth;
            continue;
        }
        if (c == ',' && depth == arrayDepth) {
            expectElement = true;
        }
        // A string value equal to the key also sets keyMatched; the comma after it clears it here,
        // while the colon after a real key does not.
        if (c != ':') {
            keyMatched = keyMatched && c == ':';
        }
    }
    return lines;
}

}  // namespace tollip
