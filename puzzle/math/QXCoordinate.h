#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

// A cell of a grid: x grows to the right, y downwards.
struct QXCoordinate {
    int x = 0;
    int y = 0;

    constexpr QXCoordinate() = default;
    constexpr QXCoordinate(int ax, int ay) : x(ax), y(ay) {}

    glm::vec2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static QXCoordinate Add(QXCoordinate a, QXCoordinate b);
    static QXCoordinate Subtract(QXCoordinate a, QXCoordinate b);
    static QXCoordinate Negate(QXCoordinate a);
    // Turned about the origin; each component rounds to the nearest integer.
    static QXCoordinate Rotate(QXCoordinate p, float degrees);
    // Equal points give 1, not 0: callers divide by it.
    static float Distance(QXCoordinate a, QXCoordinate b);

    bool Equals(const QXCoordinate& other) const { return x == other.x && y == other.y; }
    std::size_t GetHashCode() const;
    std::string ToString() const;

    friend constexpr bool operator==(const QXCoordinate&, const QXCoordinate&) = default;
};

template <> struct std::hash<QXCoordinate> {
    std::size_t operator()(const QXCoordinate& c) const noexcept { return c.GetHashCode(); }
};
