/*
 * Turns named clip events into calls: two go to callbacks set from outside, one starts the listed
 * particle systems and the burst. Describe binds the handlers by name, SetEventHandler supplies
 * the callbacks, and an event without a callback does nothing.
 */
#include "ui/helpers/QXUIAnimationEvent.h"

#include "app/time/QXTime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Fields.h"
#include "ui/helpers/QXExplosionAnimator.h"

void QXUIAnimationEvent::Describe(eng::Fields& fields) {
    fields("m_ParticleSystemList", m_ParticleSystemList);
    fields("m_CartoonExplosion", m_CartoonExplosion);
    // The lambda makes a virtual call, so a derived class's override runs without registering the
    // event again.
    fields.Method("OnEndAnimationEvent", [this] { OnEndAnimationEvent(); });
    fields.Method("OnMiddleEndAnimationEvent", [this] { OnMiddleEndAnimationEvent(); });
    fields.Method("OnPlayParticle", [this] { OnPlayParticle(); });
}

// Drops the callbacks, and with them whatever they captured.
void QXUIAnimationEvent::OnDestroy() {
    m_EndCallback = nullptr;
    m_MiddleEndCallback = nullptr;
}

// Replaces both callbacks at once; an empty one switches its event off.
void QXUIAnimationEvent::SetEventHandler(Callback end, Callback middleEnd) {
    m_EndCallback = std::move(end);
    m_MiddleEndCallback = std::move(middleEnd);
}

void QXUIAnimationEvent::OnEndAnimationEvent() {
    if (m_EndCallback) {
        m_EndCallback();
    }
}

void QXUIAnimationEvent::OnMiddleEndAnimationEvent() {
    if (m_MiddleEndCallback) {
        m_MiddleEndCallback();
    }
}

void QXUIAnimationEvent::OnPlayParticle() {
    for (const eng::Ref<eng::ParticleSystem>& particles : m_ParticleSystemList) {
        if (particles) {
            particles->Play(true);
        }
    }
    if (m_CartoonExplosion) {
        m_CartoonExplosion->Play(QXTime::GetTime());
    }
}
