#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) {
        return 0.0f;
    }
    if (time <= m_Keys.front().time) {
        return m_Keys.front().value;
    }
    if (time >= m_Keys.back().time) {
        return m_Keys.back().value;
    }
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

} // namespace eng
