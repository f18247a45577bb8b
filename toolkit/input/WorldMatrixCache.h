#pragma once

#include <glm/glm.hpp>
#include <unordered_map>

namespace eng {
class Transform;
}

namespace tk {

// World matrices worked out once per hit query: colliders share their parents,
// so each chain up to the root is multiplied out once instead of per collider.
// Cleared before every query, as anything may move between two of them.
class WorldMatrixCache {
public:
    void Clear() { m_Matrices.clear(); }
    glm::mat4 Of(const eng::Transform& t);

private:
    const glm::mat4& Parent(const eng::Transform& t);

    std::unordered_map<const eng::Transform*, glm::mat4> m_Matrices;
};

} // namespace tk
