/*
 * Checks colour conversion between hex text, bytes and floats, and the tests and union for
 * rectangles given as position and size. Both parts are tables of inputs with their expected
 * results and keep no state.
 */
#include "app/util/render/QXColor.h"
#include "app/util/render/QXRect.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Module::Utils::QXColor;
using Module::Utils::QXRect;

// Six characters are not enough; each must be a hex digit. A sign, a space or a leading "#" is
// refused, though a lenient number parser would accept some of these. Alpha is always 255 in a
// valid result.
TEST(QXColorTest, SixHexDigitsAreRedGreenBlueAndNothingElseReads) {
    const struct {
        const char* text;
        bool valid;
        glm::u8vec4 color;
    } cases[] = {
        {"FF8000", true, {255, 128, 0, 255}},
        {"00ff7f", true, {0, 255, 127, 255}},
        {"000000", true, {0, 0, 0, 255}},
        {"", false, {}},
        {"FF80", false, {}},
        {"FF80001", false, {}},
        {"#FF800", false, {}},
        {"GG0000", false, {}},
        {"+F8000", false, {}},
        {"FF 000", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = QXColor::HexToColor32(c.text);
        // This stops the test on a mismatch, so the value below is read only when there is one.
        ASSERT_EQ(color.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*color, c.color);
        }
    }
}

// Channels are scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.25 gives 63.75 and so 64.
// Values outside 0 to 1 are clamped and NaN becomes 0, since converting such floats straight to a
// byte is undefined.
TEST(QXColorTest, FloatChannelsTakeTheNearestByteWithinTheRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        glm::vec4 color;
        glm::u8vec4 bytes;
    } cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, {255, 128, 0, 255}},
        {{-1.0f, 2.0f, nan, 0.25f}, {0, 255, 0, 64}},
        {{0.2f, 0.4f, 0.6f, 0.8f}, {51, 102, 153, 204}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXColor::ToColor32(c.color), c.bytes);
    }
    for (const glm::u8vec4 bytes : {glm::u8vec4(255, 128, 0, 255), glm::u8vec4(1, 2, 254, 0)}) {
        EXPECT_EQ(QXColor::ToColor32(QXColor::ToColor(bytes)), bytes) << "bytes survive the round trip";
    }
    const glm::vec4 color = QXColor::ToColor({255, 0, 51, 255});
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 0.0f);
    EXPECT_FLOAT_EQ(color.b, 0.2f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
}

// Overlap asks whether a corner of the second rectangle lies in the first, edges included, and
// containment asks it of all four. Rectangles that cross without such a corner count as not
// overlapping, and so does a second one that surrounds the first, which makes the order of the
// arguments matter.
TEST(QXRectTest, OverlapAndContainmentGoByTheCornersOfTheSecond) {
    const eng::Rect a{0, 0, 10, 10};
    const struct {
        const char* what;
        eng::Rect b;
        bool overlaps;
        bool contains;
    } cases[] = {
        {"inside", {2, 2, 3, 3}, true, true},
        {"the same", {0, 0, 10, 10}, true, true},
        {"one corner in", {8, 8, 5, 5}, true, false},
        {"a corner on the edge", {10, 10, 4, 4}, true, false},
        {"apart", {11, 0, 2, 2}, false, false},
        {"crossing like a plus", {-2, 4, 14, 2}, false, false},
        {"around the first", {-1, -1, 12, 12}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QXRect::OverlapsByCorner(a, c.b), c.overlaps);
        EXPECT_EQ(QXRect::ContainsRect(a, c.b), c.contains);
    }
}

// The result runs from the smallest to the largest edge on each axis. In the second case x goes
// from -3 to 1 and y from -4 to 9, hence width 4 and height 13. Swapping the arguments changes
// nothing.
TEST(QXRectTest, UnionSpansBothRectangles) {
    const struct {
        eng::Rect a;
        eng::Rect b;
        eng::Rect both;
    } cases[] = {
        {{0, 0, 2, 2}, {5, 5, 1, 1}, {0, 0, 6, 6}},
        {{-3, 1, 2, 8}, {0, -4, 1, 1}, {-3, -4, 4, 13}},
        {{1, 1, 4, 4}, {2, 2, 1, 1}, {1, 1, 4, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXRect::Union(c.a, c.b), c.both);
        EXPECT_EQ(QXRect::Union(c.b, c.a), c.both);
    }
}

} // namespace
