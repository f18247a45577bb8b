/*
 * Checks the elapsed time on each update and asks to be hidden after the templated duration.
 */
#include "ingame_view/effect/kinds/QXUIEffect_BlockDestroyed.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Fields.h"

void QXUIEffect_BlockDestroyed::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_Duration", m_Duration);
    fields("m_ParticleSystem01", m_ParticleSystem01);
    fields("m_ParticleSystem02", m_ParticleSystem02);
}

void QXUIEffect_BlockDestroyed::OnUpdateEffect() {
    // The comparison is strict, so at exactly 0.6 the effect stays up.
    if (GetElapsed() > m_Duration) {
        RequestHide();
    }
}
