#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace eng {

// A box in its object's space that ray casts can hit; the object's layer is
// the collider's layer. A size of 0 on an axis makes a flat hit area.
class BoxCollider : public Component {
public:
    void Describe(Fields& fields) override;
    ~BoxCollider() override;
    void OnEnable() override;
    void OnDisable() override;

    // Enabled colliders of active objects.
    static const std::vector<BoxCollider*>& All();

    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center) { m_Center = center; }
    const glm::vec3& Size() const { return m_Size; }
    void SetSize(const glm::vec3& size) { m_Size = size; }
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger) { m_IsTrigger = trigger; }

    // The distance along the ray to where it enters the box, if it does
    // within `maxDistance`. The ray's direction must be of unit length.
    bool Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   float& distance) const;

private:
    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{1.0f};
    bool m_IsTrigger = false;
};

} // namespace eng
