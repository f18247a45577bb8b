/*
 * Turns float positions about the origin and prints them.
 */
#include "puzzle/math/QXCoordinateFloat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Gives the shortest text that reads back as the same float, whatever the locale: 0.1f prints as
// 0.1. The text has no terminator, so its length comes from result.ptr.
std::string ShortestText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

QXCoordinateFloat QXCoordinateFloat::Rotate(QXCoordinateFloat p, float degrees) {
    if (degrees == 0.0f) {
        return p;
    }
    const float radians = degrees * 0.017453292f;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    // Same direction as QXCoordinate::Rotate but unrounded, so a quarter turn may leave a tiny
    // value instead of 0.
    return {c * p.x + s * p.y, c * p.y - s * p.x};
}

std::string QXCoordinateFloat::ToString() const {
    std::string text = "X : ";
    text += ShortestText(x);
    text += ", Y : ";
    text += ShortestText(y);
    return text;
}
