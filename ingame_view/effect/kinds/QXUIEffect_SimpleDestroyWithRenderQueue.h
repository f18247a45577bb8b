#pragma once

#include "ingame_view/effect/QXUIEffect.h"

namespace tk {
class Widget;
}

class QXEffectRenderQueue;

// A timed effect drawn beside a widget given when it starts.
class QXUIEffect_SimpleDestroyWithRenderQueue : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    // No widget keeps the render queue's own target.
    void Play(tk::Widget* target);

protected:
    void OnUpdateEffect() override;

private:
    float m_DurationTime = 2.0f;
    eng::Ref<QXEffectRenderQueue> m_RenderQueue;
};
