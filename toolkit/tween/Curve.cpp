#include "toolkit/tween/Curve.h"

#include <algorithm>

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
    if (t <= m_Keys.front().x) {
        return m_Keys.front().y;
    }
    if (t >= m_Keys.back().x) {
        return m_Keys.back().y;
    }
    auto hi = std::upper_bound(m_Keys.begin(), m_Keys.end(), t,
                               [](float v, const glm::vec4& k) { return v < k.x; });
    const glm::vec4& b = *hi;
    const glm::vec4& a = *(hi - 1);
    const float span = b.x - a.x;
    if (span <= 0.0f) {
        return b.y;
    }
    const float s = (t - a.x) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.y + (s3 - 2.0f * s2 + s) * span * a.w +
           (-2.0f * s3 + 3.0f * s2) * b.y + (s3 - s2) * span * b.z;
}

} // namespace tk
