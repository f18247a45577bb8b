/*
 * Binds the duration by its field name and hides the effect once that time has elapsed.
 */
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroy.h"

#include "engine/templates/Fields.h"

void QXUIEffect_SimpleDestroy::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_DurationTime", m_DurationTime);
}

void QXUIEffect_SimpleDestroy::OnUpdateEffect() {
    HideWhenElapsed(m_DurationTime);
}
