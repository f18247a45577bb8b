/*
 * Copies the target's position, depth included, and its rotation in each Update; scale is left
 * alone, and without a target the object stays put.
 */
#include "ui/helpers/QXUIAssignTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"

void QXUIAssignTransform::Describe(eng::Fields& fields) {
    fields("m_AssignTarget", m_AssignTarget);
}

void QXUIAssignTransform::Update() {
    if (m_AssignTarget) {
        const eng::Transform& target = m_AssignTarget->GetTransform();
        GetTransform().SetPosition(target.Position());
        GetTransform().SetRotation(target.Rotation());
    }
}
