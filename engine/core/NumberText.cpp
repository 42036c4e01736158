#include "engine/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tollip {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// Whether `text` (after an optional '-') is digits with an optional point and at least one digit,
// then an optional exponent with at least one digit: the only form the C library is then asked
// to read, so its own leniencies (spaces, '+', hexadecimal) never show.
bool IsDecimal(std::string_view text) {
    size_t i = 0;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == text.size();
}

template <typename Number>
bool Parse(std::string_view text, Number& out) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    if (EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity")) {
        out = negative ? -std::numeric_limits<Number>::infinity() : std::numeric_limits<Number>::infinity();
        return true;
    }
    if (EqualsIgnoringCase(body, "nan")) {
        out = negative ? -std::numeric_limits<Number>::quiet_NaN() : std::numeric_limits<Number>::quiet_NaN();
        return true;
    }
    if (!IsDecimal(body)) {
        return false;
    }
    const std::string copy(text);
    errno = 0;
    char* end = nullptr;
    Number value;
    if constexpr (sizeof(Number) == sizeof(float)) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size()) {
        return false;
    }
    // Out of range either way (too large, or too small to be told from zero) is refused; a
    // subnormal result, which the C library also flags, is a number like any other.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool ParseFloat(std::string_view text, float& out) {
    return Parse(text, out);
}

bool ParseDouble(std::string_view text, double& out) {
    return Parse(text, out);
}

std::string ShortestText(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0) {
        return sign + "0";
    }
    // The fewest significant digits that read back as the same number, correctly rounded.
    char buffer[400];  // room for every digit of the largest double written whole
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
        if (std::strtod(buffer, nullptr) == std::fabs(value)) {
            break;
        }
    }
    const std::string scientific = buffer;  // "d.ddde+XX"
    const size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1) {
        digits.erase(1, 1);
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number written without an exponent shows all its digits, exactly.
        std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(value));
        fixed = buffer;
    } else if (exponent >= 0) {
        const size_t wholeDigits = static_cast<size_t>(exponent) + 1;
        fixed = digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
    } else {
        const size_t leadingZeros = static_cast<size_t>(-exponent) - 1;
        fixed = "0." + std::string(leadingZeros, '0') + digits;
    }
    std::string exponential = digits.substr(0, 1);
    if (count > 1) {
        exponential += "." + digits.substr(1);
    }
    std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    exponential += buffer;
    return sign + (exponential.size() < fixed.size() ? exponential : fixed);
}

}  // namespace tollip
