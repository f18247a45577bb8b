#pragma once

#include "ingame_view/effect/QXUIEffect.h"

// Plays what its template holds and hides after its duration: the fireworks of a
// cleared stage.
class QXUIEffect_SimpleDestroy : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    // Everything plays from the template when shown.
    void Play() {}

protected:
    void OnUpdateEffect() override;

private:
    float m_DurationTime = 2.0f;
};
