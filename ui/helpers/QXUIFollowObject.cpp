/*
 * Copies the target's x, y and rotation in LateUpdate and sets z to 0, so a target at (3, 2, -5)
 * puts this object at (3, 2, 0).
 */
#include "ui/helpers/QXUIFollowObject.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"

void QXUIFollowObject::Describe(eng::Fields& fields) {
    fields("m_TargetObject", m_TargetObject);
}

void QXUIFollowObject::LateUpdate() {
    if (m_TargetObject) {
        const eng::Transform& target = m_TargetObject->GetTransform();
        const glm::vec3 p = target.Position();
        GetTransform().SetPosition(glm::vec3(p.x, p.y, 0.0f));
        GetTransform().SetRotation(target.Rotation());
    }
}
