#include "engine/physics/BoxCollider.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

std::vector<BoxCollider*>& Colliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

} // namespace

const std::vector<BoxCollider*>& BoxCollider::All() {
    return Colliders();
}

void BoxCollider::Describe(Fields& f) {
    f("m_Center", m_Center);
    f("m_Size", m_Size);
    f("m_IsTrigger", m_IsTrigger);
}

// A component freed without OnDisable (the world torn down in the middle of a
// destroy) must not stay listed.
BoxCollider::~BoxCollider() {
    std::erase(Colliders(), this);
}

void BoxCollider::OnEnable() {
    Colliders().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Colliders(), this);
}

bool BoxCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            float& distance) const {
    const glm::mat4 toLocal = GetTransform().WorldToLocal();
    // An affine map keeps the ray's parameter, so distances found in the box's
    // space are world distances along the unit direction.
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f)) - m_Center;
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    const glm::vec3 half = glm::abs(m_Size) * 0.5f;
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (-half[axis] - o[axis]) / d[axis];
        float t1 = (half[axis] - o[axis]) / d[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    if (!std::isfinite(enter)) {
        return false;
    }
    distance = enter;
    return true;
}

} // namespace eng
