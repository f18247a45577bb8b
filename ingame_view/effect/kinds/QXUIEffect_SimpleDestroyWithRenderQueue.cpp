/*
 * Hides a timed effect after its duration and lets Play point the render queue at a widget.
 */
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroyWithRenderQueue.h"

#include "engine/templates/Fields.h"
#include "ingame_view/effect/QXEffectRenderQueue.h"

void QXUIEffect_SimpleDestroyWithRenderQueue::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_DurationTime", m_DurationTime);
    fields("m_RenderQueue", m_RenderQueue);
}

void QXUIEffect_SimpleDestroyWithRenderQueue::Play(tk::Widget* target) {
    // Without a bound render queue the widget is ignored, and the effect still runs out its time.
    if (target != nullptr && m_RenderQueue) {
        m_RenderQueue->SetTarget(target);
    }
}

void QXUIEffect_SimpleDestroyWithRenderQueue::OnUpdateEffect() {
    HideWhenElapsed(m_DurationTime);
}
