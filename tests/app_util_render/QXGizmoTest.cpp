/*
 * Checks the curve maths of QXGizmo without drawing to a screen. One test compares Bezier points
 * at chosen parameters with known ones. The other hands DrawCurve a callback that stores each line
 * as a pair of points, then checks the number of lines, their joins, the two ends and the bend.
 */
#include "app/util/render/QXGizmo.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Module::Utils::QXGizmo;

TEST(QXGizmoTest, BezierClampsItsParameter) {
    const glm::vec3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 0), p3(4, 0, 1);
    // At t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 9/8 + 4/8 = 2, y = 6/8 +
    // 6/8 = 1.5 and z = 1/8. A t outside 0 to 1 must give the nearer end point.
    const struct {
        float t;
        glm::vec3 point;
    } cases[] = {
        {-1.0f, p0}, {0.0f, p0}, {1.0f, p3}, {1.5f, p3}, {0.5f, {2.0f, 1.5f, 0.125f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const glm::vec3 point = QXGizmo::Bezier(p0, p1, p2, p3, c.t);
        EXPECT_NEAR(glm::distance(point, c.point), 0.0f, 1e-6f);
    }
}

std::vector<std::pair<glm::vec3, glm::vec3>> Lines(const glm::vec3& from, const glm::vec3& to) {
    std::vector<std::pair<glm::vec3, glm::vec3>> lines;
    QXGizmo::DrawCurve(from, to, [&](const glm::vec3& a, const glm::vec3& b) { lines.emplace_back(a, b); });
    return lines;
}

TEST(QXGizmoTest, ACurveIsTwentyJoinedLinesBentSidewaysByAHundredthOfItsLength) {
    const struct {
        const char* what;
        glm::vec3 from;
        glm::vec3 to;
        // Two inner control points set aside by 0.01 of the length move the middle by (3/8 + 3/8)
        // * 0.01 = 0.0075 of it.
        float bend; // of the middle point away from the straight line, over the length
    } cases[] = {
        {"across", {0, 0, 0}, {100, 0, 0}, 0.0075f},
        {"into the view", {5, 1, 0}, {5, 1, 40}, 0.0075f},
        {"straight up: no side to bend to", {2, 0, 0}, {2, 50, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = Lines(c.from, c.to);
        ASSERT_EQ(lines.size(), 20u);
        EXPECT_EQ(lines.front().first, c.from);
        EXPECT_NEAR(glm::distance(lines.back().second, c.to), 0.0f, 1e-4f);
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].first, lines[i - 1].second);
        }
        // The tenth of the twenty lines ends at t = 0.5.
        const glm::vec3 middle = lines[9].second;
        const glm::vec3 chordMiddle = (c.from + c.to) * 0.5f;
        const float length = glm::distance(c.from, c.to);
        EXPECT_NEAR(glm::distance(middle, chordMiddle) / length, c.bend, 1e-5f);
        EXPECT_GE(middle.y, chordMiddle.y) << "bends towards up";
        // For a vertical curve a sideways direction could come from normalising a zero vector,
        // which gives NaN.
        EXPECT_FALSE(std::isnan(middle.x));
    }
    EXPECT_TRUE(Lines({1, 2, 3}, {1, 2, 3}).empty());
}

} // namespace
