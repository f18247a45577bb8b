/*
 * Keeps a gold total and shows it with a number, a bounce and an icon. A new total reaches the
 * number only through SetGoldNoDirect, which AddGold uses before it starts the bounce.
 */
#include "ingame_view/hud/widgets/QXUIIngameGoldInfo.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/Tweener.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/helpers/QXValueAnimation.h"

namespace {

void FromTheStart(tk::Tweener* tween) {
    if (tween != nullptr) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace

void QXUIIngameGoldInfo::Describe(eng::Fields& fields) {
    fields("m_CurrGradePointLabelAnim", m_CurrGradePointLabelAnim);
    fields("m_Tween", m_Tween);
    fields("m_Icon", m_Icon);
}

void QXUIIngameGoldInfo::SetActive(bool active) {
    QXUIHudWidget::SetActive(active);
    // Runs on hiding as well as on showing, so a total needed later must be read first.
    m_Gold = 0;
}

void QXUIIngameGoldInfo::ResetInfo() {
    if (m_CurrGradePointLabelAnim) {
        m_CurrGradePointLabelAnim->Clear();
    }
    if (m_Tween) {
        m_Tween->SetEnabled(false);
        // A tween stopped midway can leave its transform changed, so the local values are reset
        // too. The total in m_Gold is kept.
        Module::Utils::QXTransform::ResetLocal(&m_Tween->GetTransform());
    }
}

glm::vec3 QXUIIngameGoldInfo::GetIconWorldPos() const {
    return m_Icon ? m_Icon->GetTransform().Position() : GetTransform().Position();
}

void QXUIIngameGoldInfo::SetGoldNoDirect(int gold) {
    m_Gold = gold;
    if (m_CurrGradePointLabelAnim) {
        m_CurrGradePointLabelAnim->Set(gold);
    }
}

void QXUIIngameGoldInfo::SetGold(int gold) {
    m_Gold = gold;
    FromTheStart(m_Tween.Get());
}

void QXUIIngameGoldInfo::AddGold(int gold) {
    // With 30 held, adding 20 sets total and label to 50.
    SetGoldNoDirect(m_Gold + gold);
    FromTheStart(m_Tween.Get());
}
