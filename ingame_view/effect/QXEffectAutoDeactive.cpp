/*
 * Measures the particle systems on the first update, then counts time and switches the object off
 * when the lifetime is reached.
 */
#include "ingame_view/effect/QXEffectAutoDeactive.h"

#include "app/single/utils/QXComponent.h"
#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

void QXEffectAutoDeactive::Update() {
    if (!m_IsPrepared) {
        PrepareLifetime();
        // The measuring update counts no time; ticking begins with the next one.
        return;
    }
    Tick();
}

void QXEffectAutoDeactive::SetActive(bool active) {
    GetObject().SetActive(active);
}

void QXEffectAutoDeactive::PrepareLifetime() {
    if (!m_ParticleSystems) {
        std::vector<eng::ParticleSystem*> systems;
        Module::Utils::QXComponent::FindInChildren(&GetObject(), systems);
        m_ParticleSystems.emplace(systems.begin(), systems.end());
        m_Lifetime = 0.0f;
        for (const eng::ParticleSystem* system : systems) {
            // The longest sum wins: 1.0 + 0.5 and 0.8 + 1.2 give a lifetime of 2.0. With no
            // systems it stays 0 and the first tick switches the object off.
            m_Lifetime = std::max(m_Lifetime, system->Duration() + system->StartLifetime());
        }
    }
    m_IsPrepared = true;
}

void QXEffectAutoDeactive::Tick() {
    m_Elapsed += QXTime::GetDeltaTime();
    if (m_Elapsed >= m_Lifetime) {
        GetObject().SetActive(false);
    }
}
