/*
 * Shows a chosen sprite and runs a fill tween whose duration is also the effect's lifetime.
 * PlayForward sets that duration, and each update reads it back from the tween.
 */
#include "ingame_view/effect/kinds/QXUIEffect_BlockFillSprite.h"

#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenFill.h"
#include "toolkit/widgets/Sprite.h"

void QXUIEffect_BlockFillSprite::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_Sprite", m_Sprite);
    fields("m_twFill", m_twFill);
}

void QXUIEffect_BlockFillSprite::SetSprite(std::string_view spriteName) {
    if (m_Sprite) {
        m_Sprite->SetSpriteName(spriteName);
    }
}

void QXUIEffect_BlockFillSprite::PlayForward(float duration) {
    if (!m_twFill) {
        return;
    }
    m_twFill->SetDuration(duration);
    // Forward is set before the rewind and again after it, so the fill runs forward from its
    // beginning.
    m_twFill->PlayForward();
    m_twFill->ResetToBeginning();
    m_twFill->PlayForward();
}

void QXUIEffect_BlockFillSprite::OnUpdateEffect() {
    // Without its tweener there is nothing to wait for.
    HideWhenElapsed(m_twFill ? m_twFill->Duration() : 0.0f);
}
