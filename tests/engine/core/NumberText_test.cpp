/*
 * Holds the engine's own number reading and writing against std::from_chars and std::to_chars.
 * Fixed tables cover the edge cases, and a seeded random run covers the breadth of the double
 * range as well as everyday amounts. The standard's answer is taken as the expected one, including
 * which texts are refused.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace tollip::testing {
namespace {

// The standard library's reading, where the toolchain has it: ours must agree with it exactly.
bool StandardFloat(const std::string& text, float& out) {
    // The whole text must be used up: "1 " reads as 1 but leaves a space behind, so it counts as
    // refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::string StandardText(double value) {
    char buffer[64];
    // Without a precision to_chars writes the shortest text that reads back to the same double. It
    // adds no terminating zero, so the length comes from the returned pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(NumberText, ReadsWhatTheStandardReadsAndRefusesTheRest) {
    // Being readable in form is not enough: 1e39 lies beyond the largest float, about 3.4e38, and
    // whatever the standard answers is expected. 16777217 is 2^24 + 1, halfway between two floats,
    // and tests the rounding.
    const char* const texts[] = {
        "0",
        "-0",
        "1",
        "1.5",
        ".5",
        "5.",
        "-2.25",
        "1e3",
        "1E-3",
        "2.5e+2",
        "3.4028234e38",
        "1e39",
        "-1e39",
        "1.17549435e-38",
        "inf",
        "-INF",
        "Infinity",
        "nan",
        "0.1",
        "123456789012345678901234567890",
        "0.000000000000000000000000000000000000000000001e0",
        "1e-46",
        "1e-50",
        "16777217",
        "0.30000000000000004",
        // refused by both
        "",
        "-",
        ".",
        "+1",
        " 1",
        "1 ",
        "1e",
        "1e+",
        "0x10",
        "1,5",
        "1.2.3",
        "--1",
        "e5",
        "infx",
        "nanx",
    };
    for (const char* text : texts) {
        // Both start from a value that none of the texts holds, so an untouched result can be
        // recognised.
        float standard = 42.0f;
        float ours = 42.0f;
        const bool standardRead = StandardFloat(text, standard);
        const bool oursRead = ParseFloat(text, ours);
        EXPECT_EQ(oursRead, standardRead) << '"' << text << '"';
        if (standardRead && oursRead) {
            // Bit for bit, so that -0 and 0 are told apart.
            EXPECT_TRUE((std::isnan(standard) && std::isnan(ours)) ||
                        std::bit_cast<uint32_t>(standard) == std::bit_cast<uint32_t>(ours))
                << '"' << text << "\" read as " << ours << ", the standard library reads " << standard;
        }
        if (!oursRead) {
            EXPECT_EQ(ours, 42.0f) << "a refused text leaves the number alone: \"" << text << '"';
        }
    }
}

TEST(NumberText, WritesTheStandardsShortestText) {
    // The choice between plain and exponent form is compared too: 0.001 and 1e-03 are equally
    // long, and the standard then takes the plain one. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so the literal is already rounded.
    const double values[] = {0.0,        -0.0,
                             1.0,        -1.0,
                             0.5,        0.1,
                             1.0 / 3.0,  2.0 / 3.0,
                             100.0,      1e20,
                             1e21,       1e-7,
                             1.5e-7,     0.001,
                             123456.789, 4.35,
                             1e300,      5e-324,
                             0.3,        1e16,
                             123e15,     9007199254740993.0,
                             INFINITY,   -INFINITY,
                             0.00015};
    for (const double value : values) {
        EXPECT_EQ(ShortestText(value), StandardText(value)) << value;
    }
}

// Numbers the game meets (prices, delays, script positions) and bit patterns across the whole range.
TEST(NumberText, AgreesWithTheStandardOnManyValues) {
    // The seed is fixed and the generator's output is set by the standard, so each run meets the
    // same values.
    std::mt19937_64 random(7);
    int checked = 0;
    for (int i = 0; i < 2000; ++i) {
        // 64 random bits taken as a double spread the samples over all exponents, very small and
        // very large alike.
        uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaN are left out; a NaN would never equal itself in the comparison after
        // reading back.
        if (!std::isfinite(value)) {
            continue;
        }
        // Amounts from 0.00 to 999.99 in steps of a hundredth.
        const double everyday = static_cast<double>(random() % 100000) / 100.0;
        for (const double sample : {value, everyday}) {
            const std::string text = StandardText(sample);
            ASSERT_EQ(ShortestText(sample), text);
            float standard = 0.0f;
            float ours = 0.0f;
            const bool standardRead = StandardFloat(text, standard);
            // Many of the random doubles do not fit a float. Both readers must then refuse, and
            // there is no value to compare.
            ASSERT_EQ(ParseFloat(text, ours), standardRead) << text;
            if (standardRead) {
                ASSERT_EQ(ours, standard) << text;
            }
            double readBack = 0.0;
            ASSERT_TRUE(ParseDouble(text, readBack)) << text;
            ASSERT_EQ(readBack, sample) << text;
            checked += 1;
        }
    }
    // 2000 rounds of two samples make at most 4000; the bound shows that the skipping above did
    // not empty the test.
    EXPECT_GT(checked, 3500);
}

}  // namespace
}  // namespace tollip::testing
