#pragma once

#include "ingame_view/effect/QXUIEffect.h"

// The flash over a skill's actor, hidden after its duration.
class QXUIEffect_SkillActorDirect : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    void StartAnimation() {}

protected:
    void OnUpdateEffect() override;

private:
    float m_DurationTime = 2.0f;
};
