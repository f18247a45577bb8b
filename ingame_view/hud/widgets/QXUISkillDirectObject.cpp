/*
 * Gathers the particle systems and sprite renderers under one object so their sorting order can be
 * changed together. Initialize fills the two lists that SetSortingOrder walks, so until it has run
 * a new order reaches nothing. Activation also starts the reward particles, and the animation
 * length is available to callers that need to wait for it.
 */
#include "ingame_view/hud/widgets/QXUISkillDirectObject.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Fields.h"

void QXUISkillDirectObject::Describe(eng::Fields& fields) {
    fields("m_Animation", m_Animation);
    fields("m_PrewardParticle", m_PrewardParticle);
}

bool QXUISkillDirectObject::Initialize() {
    std::vector<eng::ParticleSystem*> particles;
    std::vector<eng::SpriteRenderer*> sprites;
    GetObject().GetComponentsInChildren(particles, true);
    GetObject().GetComponentsInChildren(sprites, true);
    // Active descendants only: what the template switched off stays out of the order.
    std::erase_if(particles, [](const eng::ParticleSystem* p) { return !p->GetObject().ActiveSelf(); });
    std::erase_if(sprites, [](const eng::SpriteRenderer* s) { return !s->GetObject().ActiveSelf(); });
    // Assigning replaces the earlier lists, so a repeated call adds no duplicates.
    m_ParticleRenderers.assign(particles.begin(), particles.end());
    m_SpriteRenderers.assign(sprites.begin(), sprites.end());
    return true;
}

void QXUISkillDirectObject::SetActive(bool active) {
    // The object is activated before its particles are told to play.
    GetObject().SetActive(active);
    if (active && m_PrewardParticle) {
        m_PrewardParticle->Play(true);
    }
}

void QXUISkillDirectObject::SetSortingOrder(int order) {
    for (const eng::Ref<eng::ParticleSystem>& particles : m_ParticleRenderers) {
        if (particles) {
            // Only the order is replaced; each renderer keeps its own depth, so the pieces keep
            // their depth values relative to one another.
            particles->SetKey({order, particles->Key().m_Depth});
        }
    }
    for (const eng::Ref<eng::SpriteRenderer>& sprite : m_SpriteRenderers) {
        if (sprite) {
            sprite->SetKey({order, sprite->Key().m_Depth});
        }
    }
}

float QXUISkillDirectObject::GetAnimationDuration() const {
    // Measures the player's default clip, whether or not it is playing.
    return m_Animation ? m_Animation->Length(m_Animation->DefaultClip()) : 0.0f;
}
