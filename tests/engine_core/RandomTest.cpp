/*
 * Draws many numbers from one seed to check the bounds of the random ranges, then seeds twice
 * alike to check that the sequence repeats.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, RangesHoldTheirBoundsAndSeedsRepeat) {
    eng::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, giving 3, 4, 5 or 6, while the float range
        // may reach it.
        const int v = eng::Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        const float f = eng::Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float u = eng::Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(seen.size(), 4u); // every value of the range comes up
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    // A reversed integer range gives back its first argument, as an empty one does.
    EXPECT_EQ(eng::Random::Range(5, 2), 5);
    EXPECT_EQ(eng::Random::Range(1.0f, 1.0f), 1.0f);

    eng::Random::InitState(42);
    const int a = eng::Random::Range(0, 1000000);
    eng::Random::InitState(42);
    EXPECT_EQ(eng::Random::Range(0, 1000000), a);
}

} // namespace
