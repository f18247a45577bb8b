/*
 * Moves the time marker to a world position given by the caller.
 */
#include "ingame_view/hud/widgets/QXUIIngameTimeLineEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"

void QXUIIngameTimeLineEffect::Describe(eng::Fields& fields) {
    fields("m_PositionTransform", m_PositionTransform);
    fields("m_OffsetTransform", m_OffsetTransform);
}

void QXUIIngameTimeLineEffect::SetCurrentTimePos(const glm::vec3& worldPosition) {
    // Moves only the position object and does not show the widget; visibility is set separately
    // through SetActive.
    if (m_PositionTransform) {
        m_PositionTransform->GetTransform().SetPosition(worldPosition);
    }
}
