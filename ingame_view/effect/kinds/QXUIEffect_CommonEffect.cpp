/*
 * Stores the duration, places the effect and runs one update at once.
 */
#include "ingame_view/effect/kinds/QXUIEffect_CommonEffect.h"

void QXUIEffect_CommonEffect::Set(const glm::vec3& worldPosition, float duration) {
    m_Time = duration;
    SetWorldPosition(worldPosition);
    OnUpdateEffect();
}
