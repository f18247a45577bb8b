#pragma once

#include "ingame_view/effect/QXUIEffect.h"

class QXExplosionAnimator;

// A cartoon burst; it ends once the burst's own duration is exceeded.
class QXUIEffect_CommonEffectExplosion : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;
    void PreProcess() override { StartAnimation(); }

    void StartAnimation();

protected:
    void OnUpdateEffect() override;

private:
    eng::Ref<QXExplosionAnimator> m_ExplosionFX;
};
