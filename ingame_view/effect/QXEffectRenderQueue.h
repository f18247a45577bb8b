#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class ParticleSystem;
class SpriteRenderer;
} // namespace eng

namespace tk {
class Widget;
}

// Keeps the particle systems and sprite renderers of an effect drawn among the
// toolkit's widgets: in front of, behind or level with a target widget, in that
// widget's panel. Particles stay hidden while the target is not drawn.
class QXEffectRenderQueue : public eng::Component {
public:
    enum class RenderType { FRONT = 0, BACK = 1, SAME = 2, MaxCount = 3 };

    void Describe(eng::Fields& fields) override;
    void LateUpdate() override;

    void SetTarget(tk::Widget* target);
    tk::Widget* GetTarget() const { return m_Target.Get(); }
    void ForceUpdate() { Step(); }
    // The next step applies the order again, whether or not it changed.
    void RecalcRenderQueue();
    void Reapply();
    void InitRenderer();

    bool AreParticleRenderersEnabled() const { return m_IsParticleRenderersEnabled; }

private:
    void Step();
    void ApplyRenderQueue();
    void SetRenderersEnabled(bool enabled);
    void SetQueue(int queue);

    RenderType m_type = RenderType::FRONT;
    eng::Ref<tk::Widget> m_Target;
    int m_QueueOffset = 0;

    bool m_IsPrepared = false;
    bool m_IsParticleRenderersEnabled = true;
    int m_LastAppliedQueue = 0;
    // The rank of the target's panel among all panels: the first part of the sort key.
    int m_SortingOrder = 0;
    bool m_IsApplied = false;
    std::vector<eng::Ref<eng::ParticleSystem>> m_ParticleRenderers;
    std::vector<eng::Ref<eng::SpriteRenderer>> m_MeshRenderers;
};
