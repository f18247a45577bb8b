#pragma once

#include <glm/vec3.hpp>

class QXMath {
public:
    // t is clamped to [0, 1].
    static glm::vec3 CubicBezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                 const glm::vec3& p3, float t);

    // Nearest integer, halves to the even one; saturates instead of overflowing so
    // that a wild position never turns into undefined behaviour. NaN gives 0.
    static int RoundToInt(float value);
};
