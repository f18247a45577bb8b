/*
 * Provides component-wise arithmetic on float positions, with turning and printing in the source
 * file.
 */
#pragma once

#include <string>

// A position with float components, in the same axes as QXCoordinate.
struct QXCoordinateFloat {
    float x = 0.0f;
    float y = 0.0f;

    constexpr QXCoordinateFloat() = default;
    constexpr QXCoordinateFloat(float ax, float ay) : x(ax), y(ay) {}

    static QXCoordinateFloat Add(QXCoordinateFloat a, QXCoordinateFloat b) { return {a.x + b.x, a.y + b.y}; }
    static QXCoordinateFloat Subtract(QXCoordinateFloat a, QXCoordinateFloat b) {
        return {a.x - b.x, a.y - b.y};
    }
    // A zero component becomes negative zero, which still compares equal to 0 but prints as -0.
    static QXCoordinateFloat Negate(QXCoordinateFloat a) { return {-a.x, -a.y}; }
    static QXCoordinateFloat Rotate(QXCoordinateFloat p, float degrees);

    std::string ToString() const;

    // Compares exactly, without a tolerance, so positions that went through Rotate may differ by
    // rounding; a NaN component is never equal.
    friend constexpr bool operator==(const QXCoordinateFloat&, const QXCoordinateFloat&) = default;
};
