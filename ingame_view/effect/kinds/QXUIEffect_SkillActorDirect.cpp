/*
 * Hides the flash once its bound duration has elapsed; each update makes that check and nothing
 * else.
 */
#include "ingame_view/effect/kinds/QXUIEffect_SkillActorDirect.h"

#include "engine/templates/Fields.h"

void QXUIEffect_SkillActorDirect::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_DurationTime", m_DurationTime);
}

void QXUIEffect_SkillActorDirect::OnUpdateEffect() {
    HideWhenElapsed(m_DurationTime);
}
