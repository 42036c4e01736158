#pragma once
// The engine's seeded random numbers. One generator serves the whole run, so a run is
// reproducible for a given seed.

#include <cstdint>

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

}  // namespace tollip
