/*
 * Resets a star to its hidden state and plays the clip that reveals it, one after the other:
 * ResetAll disables the player that PlayAnimation enables again.
 */
#include "ingame_view/hud/widgets/QXIngameClearGrade.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

void QXIngameClearGrade::Describe(eng::Fields& fields) {
    fields("m_GradeSprite", m_GradeSprite);
    fields("m_Animation", m_Animation);
    fields("m_SpriteGroup", m_SpriteGroup);
    fields("m_SpriteBGGroup", m_SpriteBGGroup);
}

void QXIngameClearGrade::ResetAll() {
    if (m_Animation) {
        m_Animation->SetEnabled(false);
    }
    SetActiveSpriteGroup(false);
    if (m_SpriteBGGroup) {
        // Visibility, alpha and scale go back to full, so nothing an earlier run left on the
        // background carries over.
        m_SpriteBGGroup->GetObject().SetActive(true);
        m_SpriteBGGroup->SetAlpha(1.0f);
        m_SpriteBGGroup->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

void QXIngameClearGrade::SetActiveSpriteGroup(bool active) {
    if (m_SpriteGroup) {
        m_SpriteGroup->SetActive(active);
    }
}

float QXIngameClearGrade::PlayAnimation(int grade) {
    if (!m_Animation) {
        return 0.0f;
    }
    // Needed after ResetAll, which leaves the player disabled.
    m_Animation->SetEnabled(true);
    // Only the first grade has a clip of its own; the others ask for one of no name.
    const char* clip = grade == 0 ? ShowStarClipName : "";
    m_Animation->Play(clip);
    m_Animation->Sample();
    return m_Animation->Length(clip);
}
