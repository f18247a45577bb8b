/*
 * Evaluates cubic curves and converts floats to int without overflow.
 */
#include "puzzle/math/QXMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

glm::vec3 QXMath::CubicBezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                              const glm::vec3& p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    // The four weights sum to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs the points
    // 1/8, 3/8, 3/8 and 1/8.
    glm::vec3 result = p0 * (u * u * u);
    result += p1 * (3.0f * u * u * t);
    result += p2 * (3.0f * u * t * t);
    result += p3 * (t * t * t);
    return result;
}

int QXMath::RoundToInt(float value) {
    // Tested first because NaN fails both range comparisons and would reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // INT_MAX is not representable as a float; 2^31 is the first value out of range.
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}
