/*
 * Holds one ray cast result: the collider, its object and the queried world point.
 */
#pragma once

#include <glm/glm.hpp>

namespace eng {
class BoxCollider;
class Object;
} // namespace eng

namespace tk {

struct RaycastHit {
    eng::BoxCollider* m_Collider = nullptr;
    eng::Object* m_Object = nullptr;
    glm::vec3 m_Point{0.0f};
};

} // namespace tk
