#pragma once

#include "ingame_view/effect/QXUIEffect.h"

#include <string_view>

namespace tk {
class Sprite;
class TweenFill;
} // namespace tk

// A tile picture that fills up over a given time, then hides.
class QXUIEffect_BlockFillSprite : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    void SetSprite(std::string_view spriteName);
    // The fill restarts from empty and takes the given seconds.
    void PlayForward(float duration);

protected:
    void OnUpdateEffect() override;

private:
    eng::Ref<tk::Sprite> m_Sprite;
    eng::Ref<tk::TweenFill> m_twFill;
};
