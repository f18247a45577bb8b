/*
 * Tests a ray against the enabled box colliders and gathers the nearest hits, sorted, in the
 * caller's buffer. The screen version turns its point into a ray through the camera and passes it
 * on, so filtering and ordering are the same for both.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::size_t Physics::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask,
                             bool hitTriggers) {
    const float length = glm::length(ray.direction);
    // Written as a negated comparison so that a NaN length fails as well. An infinite maxDistance,
    // the default, passes.
    if (hits.empty() || !(length > 0.0f) || !std::isfinite(length) || std::isnan(maxDistance)) {
        return 0;
    }
    const glm::vec3 direction = ray.direction / length;
    std::size_t count = 0;
    for (BoxCollider* c : BoxCollider::All()) {
        const int layer = c->GetObject().Layer();
        // The range test comes before the shift, which is undefined for a negative count.
        if ((layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) ||
            (!hitTriggers && c->IsTrigger())) {
            continue;
        }
        float distance = 0.0f;
        if (!c->Intersect(ray.origin, direction, maxDistance, distance)) {
            continue;
        }
        const RaycastHit hit{c, &c->GetObject(), distance, ray.origin + direction * distance};
        // Insertion into the sorted buffer; a full buffer drops its farthest.
        std::size_t at = count;
        // The strict comparison leaves hits at equal distances in the order of the collider list.
        while (at > 0 && hits[at - 1].distance > distance) {
            --at;
        }
        if (at >= hits.size()) {
            continue;
        }
        // With 2, 5, 9 in a full buffer of three, a hit at 4 gets slot 1: 5 overwrites 9, 4 goes
        // in, and the count stays 3.
        const std::size_t last = std::min(count, hits.size() - 1);
        for (std::size_t i = last; i > at; --i) {
            hits[i] = hits[i - 1];
        }
        hits[at] = hit;
        count = std::min(count + 1, hits.size());
    }
    return count;
}

std::size_t Physics::RaycastFromScreen(const Camera& camera, const glm::vec2& screenPoint,
                                       std::span<RaycastHit> hits, float maxDistance, int layerMask,
                                       bool hitTriggers) {
    return Raycast(camera.ScreenPointToRay(screenPoint), hits, maxDistance, layerMask, hitTriggers);
}

} // namespace eng
