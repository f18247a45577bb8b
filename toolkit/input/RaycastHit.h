#pragma once

#include <glm/glm.hpp>

namespace eng {
class Object;
}

namespace tk {

class BoxCollider;

struct RaycastHit {
    BoxCollider* m_Collider = nullptr;
    eng::Object* m_Object = nullptr;
    glm::vec3 m_Point{0.0f};
};

} // namespace tk
