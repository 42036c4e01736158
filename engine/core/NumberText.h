#pragma once
// Numbers read from and written as text without the locale: what std::from_chars and std::to_chars
// do for floating point, for every toolchain the game is built with (the browser's C++ library
// has them for integers only).

#include <string>
#include <string_view>

namespace tollip {

// Reads the whole of `text` as a decimal number: an optional '-', digits with an optional point,
// an optional exponent, or "inf", "infinity" and "nan" in any case; no leading '+', no spaces,
// nothing left over. Rounds to the nearest float (double) and refuses a value out of its range
// (one too small to be told from zero included).
// `out` is unchanged when it fails.
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);

// The shortest text that reads back as the same double, fixed or with an exponent ("1e+20",
// "1.5e-07") whichever is shorter, fixed on a tie: what std::to_chars(first, last, value) writes.
std::string ShortestText(double value);

}  // namespace tollip
