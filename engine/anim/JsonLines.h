#pragma once
// Line numbers for authored JSON. The JSON library reports where a syntax error is but not where
// a well-formed value sits, so error messages about a value find its line here.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tollip {

// The 1-based line of the byte at `offset`.
int LineOfOffset(std::string_view text, size_t offset);

// The line on which each element of the array under `key` of the top-level object begins, in
// order; empty when there is no such array. Comments (// and /* */) are skipped as the parser does.
std::vector<int> ArrayElementLines(std::string_view text, std::string_view key);

}  // namespace tollip
