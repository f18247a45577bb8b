/*
 * Follows a target widget's sort key and writes a matching key to the effect's renderers. Each
 * late update finds the target if none is set, collects the renderers once, and then compares the
 * wanted key with the last one applied, so unchanged frames write nothing. SetTarget and
 * ForceUpdate run the same step at once.
 */
#include "ingame_view/effect/QXEffectRenderQueue.h"

#include "app/single/utils/QXComponent.h"
#include "engine/core/Object.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"

void QXEffectRenderQueue::Describe(eng::Fields& fields) {
    fields("m_type", m_type);
    fields("m_Target", m_Target);
    fields("m_QueueOffset", m_QueueOffset);
}

void QXEffectRenderQueue::LateUpdate() {
    Step();
}

void QXEffectRenderQueue::SetTarget(tk::Widget* target) {
    m_Target = target;
    Step();
}

void QXEffectRenderQueue::RecalcRenderQueue() {
    m_LastAppliedQueue = 0;
    m_SortingOrder = 0;
    // The zeros alone would not force a write, since a target whose wanted queue and rank are both
    // 0 would look unchanged.
    m_IsApplied = false;
}

// The stored queue doesn't include the offset, so adding it here counts it once; a changed
// m_QueueOffset takes effect this way.
void QXEffectRenderQueue::Reapply() {
    SetQueue(m_LastAppliedQueue + m_QueueOffset);
}

void QXEffectRenderQueue::InitRenderer() {
    std::vector<eng::ParticleSystem*> particles;
    std::vector<eng::SpriteRenderer*> meshes;
    Module::Utils::QXComponent::FindInChildren(&GetObject(), particles);
    Module::Utils::QXComponent::FindInChildren(&GetObject(), meshes);
    m_MeshRenderers.assign(meshes.begin(), meshes.end());
    m_ParticleRenderers.assign(particles.begin(), particles.end());
    // Starts from what the systems really show, on if one of them is, because SetRenderersEnabled
    // skips the work when the flag already agrees.
    m_IsParticleRenderersEnabled = false;
    for (const eng::ParticleSystem* system : particles) {
        m_IsParticleRenderersEnabled = m_IsParticleRenderersEnabled || system->RendererEnabled();
    }
    m_IsPrepared = true;
}

void QXEffectRenderQueue::Step() {
    // The search upward is repeated each step until a widget is found, so an effect may be
    // parented after it is created. Until then no key is written.
    if (!m_Target && GetObject().Parent() != nullptr) {
        m_Target = GetComponentInParent<tk::Widget>();
    }
    if (!m_Target) {
        return;
    }
    // Applied in the same step, so that a new effect never draws a frame out of place.
    if (!m_IsPrepared && m_ParticleRenderers.empty() && m_MeshRenderers.empty()) {
        InitRenderer();
    }
    ApplyRenderQueue();
}

void QXEffectRenderQueue::ApplyRenderQueue() {
    // The widget's key: its panel's place among the panels and its depth there.
    const std::optional<eng::SortKey> drawn = m_Target->DrawKey();
    if (!drawn) {
        // The key is left alone while the target isn't drawn and is compared again when it
        // returns.
        SetRenderersEnabled(false);
        return;
    }
    SetRenderersEnabled(true);
    const int queue = drawn->m_Depth;
    const int rank = drawn->m_SortingOrder;
    // SAME keeps the widget's depth. For a depth of 12, FRONT wants 13 and BACK 11; with an offset
    // of 3, FRONT is written as queue 16.
    int wanted = queue;
    if (m_type == RenderType::FRONT) {
        wanted = queue + 1;
    } else if (m_type == RenderType::BACK) {
        wanted = queue - 1;
    }
    // The rank moves when panels come or go, so it counts as a change too.
    if (!m_IsApplied || wanted != m_LastAppliedQueue || rank != m_SortingOrder) {
        m_LastAppliedQueue = wanted;
        m_SortingOrder = rank;
        m_IsApplied = true;
        SetQueue(wanted + m_QueueOffset);
    }
}

void QXEffectRenderQueue::SetRenderersEnabled(bool enabled) {
    if (enabled == m_IsParticleRenderersEnabled) {
        return;
    }
    m_IsParticleRenderersEnabled = enabled;
    for (const eng::Ref<eng::ParticleSystem>& particles : m_ParticleRenderers) {
        if (particles) {
            // Only particle systems are switched; sprite renderers just receive keys.
            particles->SetRendererEnabled(enabled);
        }
    }
}

void QXEffectRenderQueue::SetQueue(int queue) {
    for (const eng::Ref<eng::ParticleSystem>& particles : m_ParticleRenderers) {
        if (particles) {
            particles->SetKey({m_SortingOrder, queue});
        }
    }
    for (const eng::Ref<eng::SpriteRenderer>& mesh : m_MeshRenderers) {
        if (mesh) {
            mesh->SetKey({m_SortingOrder, queue});
        }
    }
}
