/*
 * Derives a sort key from the target widget and hands it to the renderers on this component's own
 * object. The setters and the per-frame hook all end in Apply, which builds the key anew from the
 * widget's current one, so the offset never adds up over frames.
 */
#include "toolkit/render/RendererDepth.h"

#include "engine/core/Object.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"

namespace tk {

void RendererDepth::Describe(eng::Fields& fields) {
    fields("target", m_Target);
    fields("depthOffset", m_DepthOffset);
}

void RendererDepth::SetTarget(Widget* target) {
    m_Target = eng::Ref<Widget>(target);
    Apply();
}

void RendererDepth::SetDepthOffset(int offset) {
    m_DepthOffset = offset;
    Apply();
}

void RendererDepth::Apply() {
    Widget* target = m_Target.Get();
    const std::optional<eng::SortKey> widgetKey = target != nullptr ? target->DrawKey() : std::nullopt;
    if (!widgetKey) {
        return;
    }
    // A widget at depth 10 with an offset of 2 gives depth 12, under the widget's own sorting
    // order.
    const eng::SortKey key{widgetKey->m_SortingOrder, widgetKey->m_Depth + m_DepthOffset};
    for (const auto& component : GetObject().Components()) {
        if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(component.get()); sprite != nullptr) {
            sprite->SetKey(key);
        } else if (auto* particles = dynamic_cast<eng::ParticleSystem*>(component.get());
                   particles != nullptr) {
            particles->SetKey(key);
        }
    }
}

} // namespace tk
