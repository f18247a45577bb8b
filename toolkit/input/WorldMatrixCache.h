#pragma once

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace eng {
class Transform;
}

namespace tk {

// World matrices worked out once per hit query: colliders share their parents,
// so each chain up to the root is multiplied out once instead of per collider.
// Cleared before every query, as anything may move between two of them; the
// entries keep their room, so a query allocates nothing once warm.
class WorldMatrixCache {
public:
    void Clear() { m_Matrices.clear(); }
    glm::mat4 Of(const eng::Transform& t);

private:
    glm::mat4 Parent(const eng::Transform& t);

    // Few parents carry colliders; a short list is searched faster than a map is filled.
    std::vector<std::pair<const eng::Transform*, glm::mat4>> m_Matrices;
};

} // namespace tk
