#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace tk {

// An easing curve: keys of (time, value, in tangent, out tangent), cubic
// Hermite between neighbours. No keys, or one, is the straight line.
class Curve {
public:
    static Curve Linear();

    float Evaluate(float t) const;
    std::vector<glm::vec4>& Keys() { return m_Keys; }
    const std::vector<glm::vec4>& Keys() const { return m_Keys; }

private:
    std::vector<glm::vec4> m_Keys;
};

} // namespace tk
