#pragma once
// The engine's seeded random numbers. One generator serves the whole run, so a run is
// reproducible for a given seed.

#include <cstdint>
#include <random>

namespace tollip {

class Random {
  public:
    static void InitState(uint64_t seed);

    // An int in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);

    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);

    // A float in [0, 1].
    static float Value();
};

// A whole number in [minInclusive, maxInclusive] drawn from a behaviour's own generator, the same
// on every toolchain: std::uniform_int_distribution's numbers are each library's own choice, and
// a saved or scripted run must not change with the build. This is the draw GCC's library makes
// from a 32-bit generator (multiply, keep the high half, redraw the rare biased low halves).
int UniformInt(std::mt19937& generator, int minInclusive, int maxInclusive);

}  // namespace tollip
