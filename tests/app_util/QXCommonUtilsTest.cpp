/*
 * Checks the weighted choice, first with a given draw and then with random ones, and the small
 * integer helpers for digits and grid positions.
 */
#include "app/util/QXCommonUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The running sums are 1, 1, 3 and 3.5, and the first one that reaches the draw wins, so 1.0 still
// picks 0 and 1.01 picks 2. A draw beyond the total, or weights that are all zero, gives the last
// index; an empty list gives -1.
TEST(QXCommonUtilsTest, IndexByWeightWalksTheRunningSum) {
    const std::vector<float> weights = {1.0f, 0.0f, 2.0f, 0.5f};
    const std::pair<float, int> draws[] = {{0.0f, 0}, {1.0f, 0}, {1.01f, 2}, {3.0f, 2},
                                           {3.2f, 3}, {3.5f, 3}, {9.0f, 3}};
    for (const auto& [r, index] : draws) {
        EXPECT_EQ(QXCommonUtils::IndexByWeight(weights, r), index) << r;
    }
    const std::vector<float> middle = {0.0f, 1.0f, 0.0f};
    EXPECT_EQ(QXCommonUtils::IndexByWeight(middle, 0.0f), 1) << "a weight of 0 is never chosen";
    EXPECT_EQ(QXCommonUtils::IndexByWeight(std::vector<float>{0.0f, 0.0f}, 0.0f), 1);
    EXPECT_EQ(QXCommonUtils::IndexByWeight({}, 0.0f), -1);
}

TEST(QXCommonUtilsTest, RandomIndexByWeightPicksOnlyWeightedItems) {
    const std::vector<float> middle = {0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(QXCommonUtils::RandomIndexByWeight(middle), 1);
    }
    EXPECT_EQ(QXCommonUtils::RandomIndexByWeight({}), -1);
    const std::vector<float> two = {1.0f, 1.0f};
    bool seen[2] = {false, false};
    // With equal weights, 200 draws make it practically impossible to miss one of the two.
    for (int i = 0; i < 200; ++i) {
        seen[QXCommonUtils::RandomIndexByWeight(two)] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST(QXCommonUtilsTest, DigitsAndGridIndexes) {
    const std::pair<int, int> digits[] = {{0, 1}, {9, 1}, {10, 2}, {-120, 3}, {INT_MAX, 10}, {INT_MIN, 10}};
    for (const auto& [value, count] : digits) {
        EXPECT_EQ(QXCommonUtils::CountDigits(value), count) << value;
    }
    EXPECT_EQ(QXCommonUtils::IndexToCoord(7, 3), glm::vec2(1, 2));
    EXPECT_EQ(QXCommonUtils::CoordToIndex(1, 2, 3), 7);
    EXPECT_EQ(QXCommonUtils::IndexToCoord(7, 0), glm::vec2(0, 0));
    // INT_MIN / -1 overflows an int, so a column count that is not positive must be caught before
    // dividing.
    EXPECT_EQ(QXCommonUtils::IndexToCoord(INT_MIN, -1), glm::vec2(0, 0));
}

} // namespace
