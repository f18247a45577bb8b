/*
 * Pins down the integer sequence QXRandom gives for a seed and how its range calls use that
 * sequence. Sequence supplies the raw draws of a fresh generator as the reference: when a later
 * result matches the expected raw draw, the calls before it used exactly as many draws as they
 * should.
 */
#include "puzzle/random/QXRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Advances the caller's generator, so a second call continues where the first one stopped.
std::vector<int> Draw(QXRandom& random, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.NextInt());
    }
    return values;
}

std::vector<int> Sequence(int seed, int count) {
    QXRandom random;
    random.SetSeed(seed);
    return Draw(random, count);
}

// Worked out from the seeding and drawing steps by a separate script, not by this
// code; large seeds wrap during seeding and are part of the table on purpose.
TEST(QXRandomTest, SeedsGiveTheirFixedSequences) {
    struct Case {
        int seed;
        std::vector<int> first;
    };
    const Case cases[] = {
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {5, {726643700, 610783965, 564707973, 1342984399, 995276750}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {12345, {143337951, 150666398, 1663795458, 1097663221, 1712597933}},
        {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
        {1000000000, {1965755388, 874852998, 527432995, 308392674, 2086242696}},
        {-123456789, {1091672793, 381850644, 1335622286}},
        {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sequence(c.seed, static_cast<int>(c.first.size())), c.first) << "seed " << c.seed;
    }
    const std::vector<int> later = {2145432904, 2108842069, 957573165};
    // Compares draws 98 to 100, so a mistake that shows up only after many draws is caught too.
    const auto seven = Sequence(7, 100);
    EXPECT_EQ(std::vector<int>(seven.begin() + 97, seven.end()), later);
}

TEST(QXRandomTest, SignOfTheSeedDoesNotMatterAndMinBehavesAsMax) {
    EXPECT_EQ(Sequence(5, 200), Sequence(-5, 200));
    // INT_MIN has no positive counterpart in an int, so it cannot simply be negated; it must share
    // the sequence of INT_MAX.
    EXPECT_EQ(Sequence(INT_MIN, 200), Sequence(INT_MAX, 200));
    EXPECT_NE(Sequence(5, 200), Sequence(6, 200));
}

TEST(QXRandomTest, ReseedingRestartsTheSequence) {
    QXRandom random;
    random.SetSeed(99);
    const auto first = Draw(random, 50);
    random.SetSeed(99);
    EXPECT_EQ(Draw(random, 50), first);
    EXPECT_EQ(random.GetSeed(), 99);
}

TEST(QXRandomTest, ZeroSeedTakesAClockSeedThatReplays) {
    QXRandom random;
    random.SetSeed(0);
    const int seed = random.GetSeed();
    EXPECT_GE(seed, 0);
    EXPECT_LE(seed, 65535);
    const auto values = Draw(random, 20);
    EXPECT_EQ(random.GetSeed(), seed) << "drawing must not change the stored seed";
    EXPECT_EQ(Sequence(seed, 20), values);
}

TEST(QXRandomTest, DrawsWithoutAGeneratorAreHarmless) {
    QXRandom unseeded;
    EXPECT_EQ(unseeded.NextInt(), 0);
    EXPECT_EQ(unseeded.Range(2, 9), 2);
    EXPECT_EQ(unseeded.RangeFloat(4.0f), 0.0f);

    QXRandom released;
    released.SetSeed(3);
    // Release drops the generator but keeps the stored seed; draws give 0 until SetSeed is called
    // again.
    released.Release();
    EXPECT_EQ(released.NextInt(), 0);
    EXPECT_EQ(released.GetSeed(), 3);
    released.SetSeed(3);
    EXPECT_EQ(released.NextInt(), Sequence(3, 1)[0]);
}

TEST(QXRandomTest, DegenerateRangesReturnMinWithoutDrawing) {
    // Besides equal and reversed bounds, a negative min counts as degenerate: -1 to 4 gives -1
    // although max is larger.
    const std::pair<int, int> degenerate[] = {{3, 3}, {5, 2}, {-1, 4}, {0, -1}, {INT_MIN, INT_MAX}};
    for (const auto& [min, max] : degenerate) {
        QXRandom random;
        random.SetSeed(11);
        EXPECT_EQ(random.Range(min, max), min) << min << ".." << max;
        EXPECT_EQ(random.NextInt(), Sequence(11, 1)[0]) << "no value may be consumed";
    }
}

TEST(QXRandomTest, RangeUsesExactlyOneDrawAndStaysInBounds) {
    QXRandom random;
    random.SetSeed(21);
    const auto raw = Sequence(21, 1000);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(10, 14);
        // The upper bound is exclusive: the width is 14 - 10 = 4, so a raw draw of 7 would give 10
        // + 7 % 4 = 13.
        EXPECT_EQ(value, 10 + raw[i] % 4);
        EXPECT_GE(value, 10);
        EXPECT_LT(value, 14);
    }
    QXRandom wide;
    wide.SetSeed(21);
    EXPECT_EQ(wide.Range(0, INT_MAX), raw[0] % INT_MAX);
}

TEST(QXRandomTest, RangeFloatStaysBelowMaxEvenForTheLargestDraws) {
    // Draw 2728944 of seed 4 is 2147483636, which rounds to 2^31 as a float.
    QXRandom random;
    random.SetSeed(4);
    // Counted from zero, draws 0 to 2728943 are thrown away here and RangeFloat takes the next.
    // Dividing its rounded value by 2^31 would give exactly 1, which the range excludes.
    for (int i = 0; i < 2728944; ++i) {
        random.NextInt();
    }
    const float top = random.RangeFloat(1.0f);
    EXPECT_LT(top, 1.0f);
    EXPECT_GT(top, 0.9999f);

    QXRandom plain;
    plain.SetSeed(42);
    // The first draw of seed 42 over 2^31 is about 0.6681, so the result is about 66.81.
    EXPECT_FLOAT_EQ(plain.RangeFloat(100.0f), 1434747710.0f / 2147483648.0f * 100.0f);
    EXPECT_EQ(plain.RangeFloat(0.0f), 0.0f);
}

} // namespace
