/*
 * Declares a focus frame that is moved and shown by one call and hidden by another.
 */
#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <glm/vec3.hpp>

namespace tk {
class TweenAlpha;
}

// The blinking frame around a tile in focus.
class QXUIIngameFocusBlock : public QXUIHudWidget {
public:
    void Describe(eng::Fields& fields) override;

    // Called again while shown, it moves the frame and restarts the blink.
    void PlayDirect(const glm::vec3& worldPosition);
    void StopDirect();

private:
    eng::Ref<tk::TweenAlpha> m_twSelectedBlockAlpha;
    eng::Ref<eng::Object> m_PositionTransform;
};
