#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace tollip::testing {
namespace {

// A behaviour's own draws must not change with the toolchain: built with GCC's library, they are
// exactly std::uniform_int_distribution's, whatever the range, including ranges that need redraws.
TEST(UniformInt, DrawsWhatGccsDistributionDraws) {
    struct Range {
        int min;
        int max;
    };
    const Range ranges[] = {
        {0, 7}, {1, 10}, {0, 2}, {-5, 5}, {0, 1}, {0, 1'000'000'007}, {-2'000'000'000, 2'000'000'000}};
    for (const Range range : ranges) {
        std::mt19937 ours(1234);
        std::mt19937 standard(1234);
        for (int i = 0; i < 2000; ++i) {
            const int drawn = UniformInt(ours, range.min, range.max);
            ASSERT_EQ(drawn, std::uniform_int_distribution<int>(range.min, range.max)(standard))
                << range.min << ".." << range.max << " draw " << i;
            ASSERT_GE(drawn, range.min);
            ASSERT_LE(drawn, range.max);
        }
    }
    std::mt19937 generator(1);
    EXPECT_EQ(UniformInt(generator, 3, 3), 3);
    EXPECT_EQ(UniformInt(generator, 3, 2), 3) << "an empty range gives its lower end";
}

}  // namespace
}  // namespace tollip::testing
