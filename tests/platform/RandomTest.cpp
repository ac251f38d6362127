/*
 * Checks that a seed fixes the sequence of Random::value and that values fill [0, 1) evenly.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Random;

TEST(Random, SameSeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 100; ++i)
            values.push_back(Random::value());
        return values;
    };
    Random::Seed(7);
    auto first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
    Random::Seed(8);
    EXPECT_NE(draw(), first);
}

TEST(Random, ValuesStayInUnitIntervalAndSpreadOverIt) {
    Random::Seed(1);
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // The check for v below 1 keeps the index within 0 to 9.
        ++buckets[static_cast<int>(v * 10)];
    }
    // One standard deviation is about 95, so 500 leaves ample room.
    for (int count : buckets)
        EXPECT_NEAR(count, 10000, 500);
}
