/*
 * Builds the straight-line curve and evaluates keys through the engine's animation curve; with
 * fewer than two keys the input comes back unchanged.
 */
#include "toolkit/tween/Curve.h"

#include "engine/anim/AnimationCurve.h"

namespace tk {

Curve Curve::Linear() {
    Curve c;
    c.m_Keys = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    return c;
}

float Curve::Evaluate(float t) const {
    if (m_Keys.size() < 2) {
        return t;
    }
    return eng::AnimationCurve::Evaluate(std::span<const glm::vec4>(m_Keys), t, [](const glm::vec4& k) {
        return eng::Keyframe{k.x, k.y, k.z, k.w};
    });
}

} // namespace tk
