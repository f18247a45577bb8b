/*
 * Starts the burst on the QXTime clock and asks to be hidden once the elapsed time passes the
 * burst's duration, which is read again on each update.
 */
#include "ingame_view/effect/kinds/QXUIEffect_CommonEffectExplosion.h"

#include "app/time/QXTime.h"
#include "engine/templates/Fields.h"
#include "ui/helpers/QXExplosionAnimator.h"

void QXUIEffect_CommonEffectExplosion::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_ExplosionFX", m_ExplosionFX);
}

void QXUIEffect_CommonEffectExplosion::StartAnimation() {
    if (m_ExplosionFX) {
        m_ExplosionFX->Play(QXTime::GetTime());
    }
}

void QXUIEffect_CommonEffectExplosion::OnUpdateEffect() {
    // Without its burst there is nothing to wait for.
    const float duration = m_ExplosionFX ? m_ExplosionFX->GetDuration() : 0.0f;
    // Being strict, this keeps an effect of duration 0 until some time has elapsed.
    if (GetElapsed() > duration) {
        RequestHide();
    }
}
