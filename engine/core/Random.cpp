/*
 * Turns raw 32-bit words into ints and floats along two separate paths. The Random methods share
 * one static generator, so each draw by one caller shifts what the next caller gets. UniformInt
 * leaves that generator alone and advances only the mt19937 it is handed. Both integer paths
 * multiply a word by the size of the range and keep the high half of the 64-bit product.
 */
#include "engine/core/Random.h"

namespace tollip {
namespace {

// xoshiro128** seeded through splitmix64: small, fast, and the same sequence on every platform,
// which std::uniform_*_distribution does not promise.
struct Generator {
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0xDEADBEEFu};

    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    void Seed(uint64_t seed) {
        for (uint32_t& word : s) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
        }
        // An all-zero state would stay zero through every Next and yield nothing but zeros.
        if ((s[0] | s[1] | s[2] | s[3]) == 0) {
            s[0] = 1;
        }
    }
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    TheGenerator().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits because the span can exceed INT_MAX. With a span of 6, a word of
    // 0x80000000 draws 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t draw = (static_cast<uint64_t>(TheGenerator().Next()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(TheGenerator().Next() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace tollip

namespace tollip {

int UniformInt(std::mt19937& generator, int minInclusive, int maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    const uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1u;
    if (range == 0) {  // the whole 32-bit range
        return static_cast<int>(static_cast<int64_t>(minInclusive) + generator());
    }
    uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(generator())) * range;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < range) {
        // This is 2^32 mod range: 4 for a range of 6, so low halves 0 to 3 are redrawn. It is
        // below range, so the outer test avoids the division when low is large enough.
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<uint64_t>(static_cast<uint32_t>(generator())) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

}  // namespace tollip
