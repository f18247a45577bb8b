#pragma once

#include "ingame_view/effect/QXUIEffect.h"

namespace tk {
class Label;
}

// The count of a hit on a tile. The last count shown is kept across pool
// reuse, so the same count is never written twice.
class QXUIEffect_BlockHit : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;

    void StartAnimation(int count);

protected:
    void OnUpdateEffect() override;

private:
    void ShowCount();

    float m_DurationTime = 2.0f;
    eng::Ref<tk::Label> m_Label;
    int m_LastCount = -1;
};
