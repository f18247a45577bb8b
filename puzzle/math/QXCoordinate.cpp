/*
 * Does the arithmetic on grid cells. Add, Subtract and Negate compute in 64 bits and wrap back to
 * int, while Rotate and Distance go through float.
 */
#include "puzzle/math/QXCoordinate.h"

#include "puzzle/math/QXMath.h"

#include <cmath>
#include <cstdint>

namespace {

// Components of stored coordinates are small, but a corrupt record may hold any
// int: sums wrap rather than overflow.
int WrapInt(std::int64_t value) {
    // Keeps the low 32 bits: INT_MAX + 1 becomes INT_MIN, and negating INT_MIN gives INT_MIN
    // again.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace

QXCoordinate QXCoordinate::Add(QXCoordinate a, QXCoordinate b) {
    return {WrapInt(std::int64_t{a.x} + b.x), WrapInt(std::int64_t{a.y} + b.y)};
}

QXCoordinate QXCoordinate::Subtract(QXCoordinate a, QXCoordinate b) {
    return {WrapInt(std::int64_t{a.x} - b.x), WrapInt(std::int64_t{a.y} - b.y)};
}

QXCoordinate QXCoordinate::Negate(QXCoordinate a) {
    return {WrapInt(-std::int64_t{a.x}), WrapInt(-std::int64_t{a.y})};
}

QXCoordinate QXCoordinate::Rotate(QXCoordinate p, float degrees) {
    if (degrees == 0.0f) {
        return p;
    }
    const float radians = degrees * 0.017453292f;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    const float fx = static_cast<float>(p.x);
    const float fy = static_cast<float>(p.y);
    // With y downwards, a negative angle turns clockwise on screen, as in RotationToAngle: (1, 0)
    // at -90 becomes (0, 1). Rounding removes the small residue that sine and cosine leave at
    // quarter turns.
    return {QXMath::RoundToInt(c * fx + s * fy), QXMath::RoundToInt(c * fy - s * fx)};
}

float QXCoordinate::Distance(QXCoordinate a, QXCoordinate b) {
    if (a == b) {
        return 1.0f;
    }
    // Subtracted in 64 bits, since the difference of two ints can exceed int.
    const float dx = static_cast<float>(std::int64_t{a.x} - b.x);
    const float dy = static_cast<float>(std::int64_t{a.y} - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

std::size_t QXCoordinate::GetHashCode() const {
    // Both parts pass through 32-bit unsigned first; otherwise a negative y would be sign-extended
    // over the bits of x. (1, -1) packs to 0x00000001FFFFFFFF.
    const std::uint64_t packed =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
    return std::hash<std::uint64_t>{}(packed);
}

std::string QXCoordinate::ToString() const {
    std::string text = "X : ";
    text += std::to_string(x);
    text += ", Y : ";
    text += std::to_string(y);
    return text;
}
