/*
 * Start sets the look's size and state once, and Update then copies the sprite's alpha to it on
 * every update, so the look follows a fade without a tween of its own. A missing reference skips
 * the step.
 */
#include "ingame_view/block/QXUITutorialBlockObjectReseter.h"

#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "toolkit/widgets/Sprite.h"

void QXUITutorialBlockObjectReseter::Describe(eng::Fields& fields) {
    fields("m_AlphaSprite", m_AlphaSprite);
    fields("m_BlockObject", m_BlockObject);
}

void QXUITutorialBlockObjectReseter::Start() {
    if (QXUIBlockObject_T_Base* look = m_BlockObject.Get()) {
        look->SetSpriteSize(100);
        look->ResetInfo();
    }
}

void QXUITutorialBlockObjectReseter::Update() {
    QXUIBlockObject_T_Base* look = m_BlockObject.Get();
    const tk::Sprite* reference = m_AlphaSprite.Get();
    if (look != nullptr && reference != nullptr) {
        look->SetAlpha(reference->Alpha());
    }
}
