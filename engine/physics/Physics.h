#pragma once

#include "engine/core/Ray.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <limits>
#include <span>

namespace eng {

class BoxCollider;
class Camera;
class Object;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Object* object = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
};

// Ray casts against the box colliders. Hits go into the caller's buffer,
// nearest first; when there are more than it holds, the nearest ones are kept.
// The result counts the hits written. Valid until objects change.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    static std::size_t Raycast(const Ray& ray, std::span<RaycastHit> hits,
                               float maxDistance = std::numeric_limits<float>::infinity(),
                               int layerMask = kAllLayers, bool hitTriggers = true);
    // From the camera's near plane through a screen point.
    static std::size_t RaycastFromScreen(const Camera& camera, const glm::vec2& screenPoint,
                                         std::span<RaycastHit> hits,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         int layerMask = kAllLayers, bool hitTriggers = true);
};

} // namespace eng
