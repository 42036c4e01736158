#pragma once
// Checking text from outside (scripts, tables, stored strings) before it reaches code that
// assumes UTF-8: the JSON printer, the text layout, the font atlas.

#include <cstddef>
#include <string_view>

namespace tollip {

// Whether `text` is well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or
// values past U+10FFFF. When it is not, `firstBadByte` (if given) receives the offset of the
// first sequence at fault.
bool IsValidUtf8(std::string_view text, size_t* firstBadByte = nullptr);

}  // namespace tollip
