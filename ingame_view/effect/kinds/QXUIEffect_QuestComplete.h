#pragma once

#include "ingame_view/effect/QXUIEffect.h"

#include <string>
#include <string_view>

namespace tk {
class Sprite;
}

// The picture of a completed quest, shown for a while.
class QXUIEffect_QuestComplete : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    void SetSprite(std::string atlasPath, std::string_view spriteName);

protected:
    void OnUpdateEffect() override { HideWhenElapsed(m_Duration); }

private:
    float m_Duration = 1.5f;
    eng::Ref<tk::Sprite> m_QuestSprite;
};
