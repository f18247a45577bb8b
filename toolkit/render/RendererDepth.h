#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {

class Widget;

// Draws the sprite renderers and particle systems on its object with a target
// widget's panel, at the widget's depth plus an offset, so they keep their
// place among the widgets while the target's depth moves (a lifted tile's
// water stays between its picture and its border). The key is taken after
// the frame's updates; a target that is switched off or has no panel leaves
// the renderers' key as it was.
class RendererDepth : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    Widget* Target() const { return m_Target.Get(); }
    void SetTarget(Widget* target);
    int DepthOffset() const { return m_DepthOffset; }
    void SetDepthOffset(int offset);
    // Gives the renderers their key now rather than after the frame's updates.
    void Apply();

private:
    eng::Ref<Widget> m_Target;
    int m_DepthOffset = 0;
};

} // namespace tk
