#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <glm/vec3.hpp>

namespace tk {
class Sprite;
class Tweener;
} // namespace tk

class QXValueAnimation;

// The gold counter: a number that bounces when gold comes in.
class QXUIIngameGoldInfo : public QXUIHudWidget {
public:
    void Describe(eng::Fields& fields) override;

    // The value starts from 0 each time.
    void SetActive(bool active) override;
    void ResetInfo();
    glm::vec3 GetIconWorldPos() const;
    // The label shows the value at once, without the bounce.
    void SetGoldNoDirect(int gold);
    // Bounces; the label keeps what it shows.
    void SetGold(int gold);
    void AddGold(int gold);
    int GetGold() const { return m_Gold; }

private:
    eng::Ref<QXValueAnimation> m_CurrGradePointLabelAnim;
    eng::Ref<tk::Tweener> m_Tween;
    eng::Ref<tk::Sprite> m_Icon;

    int m_Gold = 0;
};
