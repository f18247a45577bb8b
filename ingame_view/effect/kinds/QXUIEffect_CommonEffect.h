#pragma once

#include "ingame_view/effect/QXUIEffect.h"

// An effect placed for a time its caller chooses.
class QXUIEffect_CommonEffect : public QXUIEffect {
public:
    // A duration of 0 or less ends the effect within the call.
    void Set(const glm::vec3& worldPosition, float duration);

protected:
    void OnUpdateEffect() override { HideWhenElapsed(m_Time); }

private:
    float m_Time = 0.0f;
};
