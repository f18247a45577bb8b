/*
 * Lets the base hide the effect once its templated duration has elapsed, checked on each update.
 */
#include "ingame_view/effect/kinds/QXUIEffect_GimmickBubbleHit.h"

#include "engine/templates/Fields.h"

void QXUIEffect_GimmickBubbleHit::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_DurationTime", m_DurationTime);
}

void QXUIEffect_GimmickBubbleHit::OnUpdateEffect() {
    HideWhenElapsed(m_DurationTime);
}
