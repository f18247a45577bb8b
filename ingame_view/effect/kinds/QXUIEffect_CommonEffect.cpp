#include "ingame_view/effect/kinds/QXUIEffect_CommonEffect.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIEffect_CommonEffect);

void QXUIEffect_CommonEffect::Set(const glm::vec3& worldPosition, float duration) {
    m_Time = duration;
    SetWorldPosition(worldPosition);
    OnUpdateEffect();
}
