#pragma once

#include "ingame_view/effect/QXUIEffect.h"

namespace tk {
class Label;
}

// The number of turns a tile lost, shown for a while.
class QXUIEffect_BlockDecTurnCount : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    void StartAnimation(int count);

protected:
    void OnUpdateEffect() override;

private:
    float m_DurationTime = 2.0f;
    eng::Ref<tk::Label> m_Label;
};
