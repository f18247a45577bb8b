/*
 * Checks the integer and float coordinate types together with the rounding and curve helpers of
 * QXMath. The cases sit mostly at the edges: the direction of quarter turns, half values, floats
 * beyond the int range and curve parameters outside 0 to 1. Integer rotation rounds to whole
 * cells, while the float type keeps the fraction.
 */
#include "puzzle/math/QXCoordinate.h"
#include "puzzle/math/QXCoordinateFloat.h"
#include "puzzle/math/QXMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <unordered_set>

namespace {

TEST(QXCoordinateTest, RotateTurnsAboutTheOriginAndRounds) {
    struct Case {
        QXCoordinate from;
        float degrees;
        QXCoordinate to;
    };
    // A turn by +90 maps (x, y) to (y, -x), so (-1, 0) goes to (0, 1). At 45 degrees (1, 0)
    // becomes about (0.71, -0.71), which rounds to (1, -1).
    const Case cases[] = {
        {{-1, 0}, 90.0f, {0, 1}}, {{0, -1}, 90.0f, {-1, 0}},  {{-1, 0}, -90.0f, {0, -1}},
        {{3, 5}, 0.0f, {3, 5}},   {{2, 1}, 180.0f, {-2, -1}}, {{4, 0}, 270.0f, {0, 4}},
        {{1, 0}, 45.0f, {1, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXCoordinate::Rotate(c.from, c.degrees), c.to) << c.from.ToString() << " by " << c.degrees;
    }
}

TEST(QXCoordinateTest, ArithmeticDistanceAndText) {
    EXPECT_EQ(QXCoordinate::Add({1, 2}, {3, -5}), QXCoordinate(4, -3));
    EXPECT_EQ(QXCoordinate::Subtract({1, 2}, {3, -5}), QXCoordinate(-2, 7));
    EXPECT_EQ(QXCoordinate::Negate({1, -2}), QXCoordinate(-1, 2));
    EXPECT_FLOAT_EQ(QXCoordinate::Distance({0, 0}, {3, 4}), 5.0f);
    // Equal points count as 1 apart, not 0, so a distance of 1 does not prove that two cells
    // differ.
    EXPECT_FLOAT_EQ(QXCoordinate::Distance({7, 7}, {7, 7}), 1.0f);
    // The x difference does not fit an int, so it has to be taken in a wider type.
    EXPECT_FLOAT_EQ(QXCoordinate::Distance({INT_MIN, 0}, {INT_MAX, 0}), 4294967295.0f);
    EXPECT_EQ(QXCoordinate(3, -4).ToString(), "X : 3, Y : -4");
    EXPECT_EQ(QXCoordinateFloat(1.5f, -2.0f).ToString(), "X : 1.5, Y : -2");
    EXPECT_TRUE(QXCoordinate(2, 3).Equals({2, 3}));
    EXPECT_FALSE(QXCoordinate(2, 3).Equals({3, 2}));
}

TEST(QXCoordinateTest, HashSeparatesSwappedComponents) {
    std::unordered_set<QXCoordinate> cells;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            cells.insert({x, y});
        }
    }
    EXPECT_EQ(cells.size(), 400u);
    // The set would hold 400 cells even if hashes collided, so the hash is compared directly here.
    EXPECT_NE(QXCoordinate(1, 2).GetHashCode(), QXCoordinate(2, 1).GetHashCode());
}

TEST(QXCoordinateTest, FloatRotateKeepsFractions) {
    const auto turned = QXCoordinateFloat::Rotate({1.0f, 0.0f}, 45.0f);
    EXPECT_NEAR(turned.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(turned.y, -std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(QXCoordinateFloat::Rotate({0.25f, 2.0f}, 0.0f), QXCoordinateFloat(0.25f, 2.0f));
}

TEST(QXMathTest, RoundToIntGoesToEvenAndSaturates) {
    const std::pair<float, int> cases[] = {
        {0.5f, 0},   {1.5f, 2},       {2.5f, 2},        {-0.5f, 0}, {-1.5f, -2},         {2.4f, 2},
        {-2.6f, -3}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0},   {INFINITY, INT_MAX},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(QXMath::RoundToInt(value), expected) << value;
    }
}

TEST(QXMathTest, CubicBezierClampsAndBlends) {
    const glm::vec3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 0), p3(4, 0, 1);
    EXPECT_EQ(QXMath::CubicBezier(p0, p1, p2, p3, -0.5f), p0);
    EXPECT_EQ(QXMath::CubicBezier(p0, p1, p2, p3, 2.0f), p3);
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: x = 0.375 + 1.125 + 0.5 = 2.
    const glm::vec3 mid = QXMath::CubicBezier(p0, p1, p2, p3, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.5f);
    EXPECT_FLOAT_EQ(mid.z, 0.125f);
}

} // namespace
