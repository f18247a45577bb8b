/*
 * Shows the frame at a world position with its blink restarted, and hides it with the blink
 * disabled.
 */
#include "ingame_view/hud/widgets/QXUIIngameFocusBlock.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenAlpha.h"

void QXUIIngameFocusBlock::Describe(eng::Fields& fields) {
    fields("m_twSelectedBlockAlpha", m_twSelectedBlockAlpha);
    fields("m_PositionTransform", m_PositionTransform);
}

void QXUIIngameFocusBlock::PlayDirect(const glm::vec3& worldPosition) {
    // Activated first, so the tween restarts on an active object; without a position transform it
    // blinks where it is.
    SetActive(true);
    if (m_PositionTransform) {
        m_PositionTransform->GetTransform().SetPosition(worldPosition);
    }
    RestartTween(m_twSelectedBlockAlpha.Get());
}

void QXUIIngameFocusBlock::StopDirect() {
    SetActive(false);
    if (m_twSelectedBlockAlpha) {
        m_twSelectedBlockAlpha->SetEnabled(false);
    }
}
