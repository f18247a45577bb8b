#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

namespace eng {
class AnimationPlayer;
}

namespace tk {
class Sprite;
}

// A star of a cleared stage and the clip that shows it.
class QXIngameClearGrade : public QXUIHudWidget {
public:
    static constexpr const char* ShowStarClipName = "IngameClearShowStar";

    void Describe(eng::Fields& fields) override;

    void ResetAll();
    void SetActiveSpriteGroup(bool active);
    // The length of the clip played; 0 when the player has no clip for the grade.
    float PlayAnimation(int grade);

private:
    eng::Ref<tk::Sprite> m_GradeSprite;
    eng::Ref<eng::AnimationPlayer> m_Animation;
    eng::Ref<eng::Object> m_SpriteGroup;
    eng::Ref<tk::Sprite> m_SpriteBGGroup;
};
