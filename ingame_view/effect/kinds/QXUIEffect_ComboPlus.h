#pragma once

#include "ingame_view/effect/QXUIEffect.h"

namespace eng {
class AnimationPlayer;
}

namespace tk {
class Label;
}

// The combo counter that pops up over the board, kept inside the board's
// width. The last count shown is kept across pool reuse.
class QXUIEffect_ComboPlus : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;

    void SetComboCount(int count);
    // Local x held between the two limits; y and z stay.
    void RecalcPosition();

protected:
    void OnUpdateEffect() override;

private:
    void ShowCount();

    eng::Ref<eng::AnimationPlayer> m_Animation;
    float m_Duration = 1.7f;
    float m_LeftLimitPosX = -270.0f;
    float m_RightLimitPosX = 270.0f;
    eng::Ref<tk::Label> m_ComboLabel;
    int m_LastCount = -1;
};
