#pragma once

#include "ingame_view/effect/QXUIEffect.h"

namespace eng {
class ParticleSystem;
}

// The burst where a tile goes away. It ends only once its time is exceeded.
class QXUIEffect_BlockDestroyed : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;
    void PreProcess() override {}

    bool StartAnimation(float /*scale*/) { return true; }

protected:
    void OnUpdateEffect() override;

private:
    float m_Duration = 0.6f;
    eng::Ref<eng::ParticleSystem> m_ParticleSystem01;
    eng::Ref<eng::ParticleSystem> m_ParticleSystem02;
};
