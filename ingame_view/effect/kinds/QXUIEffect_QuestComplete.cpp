/*
 * Puts a given picture on the quest sprite, while the inherited timing hides the effect once
 * m_Duration has elapsed.
 */
#include "ingame_view/effect/kinds/QXUIEffect_QuestComplete.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

#include <utility>

void QXUIEffect_QuestComplete::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_Duration", m_Duration);
    fields("m_QuestSprite", m_QuestSprite);
}

void QXUIEffect_QuestComplete::SetSprite(std::string atlasPath, std::string_view spriteName) {
    // Without a bound sprite the call changes nothing.
    if (m_QuestSprite) {
        m_QuestSprite->SetAtlas(std::move(atlasPath));
        m_QuestSprite->SetSpriteName(spriteName);
    }
}
