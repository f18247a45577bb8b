#pragma once

#include "ingame_view/effect/QXUIEffect.h"

// A bubble's hit flash, hidden after its duration.
class QXUIEffect_GimmickBubbleHit : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    void StartAnimation() {}

protected:
    void OnUpdateEffect() override;

private:
    float m_DurationTime = 2.0f;
};
