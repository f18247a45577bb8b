/*
 * Applies the shared shadow tunables on every enable, so a changed value shows only after the
 * object is enabled again.
 */
#include "ingame_view/board/extras/QXUIIngameCellDecoShadow.h"

#include "app/single/SGT.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "meta/property/QXGamePropertyData.h"
#include "toolkit/widgets/Sprite.h"

void QXUIIngameCellDecoShadow::Describe(eng::Fields& fields) {
    fields("m_ShadowSprite", m_ShadowSprite);
}

void QXUIIngameCellDecoShadow::OnEnable() {
    const QXGamePropertyData* properties = Module::SGT<QXGamePropertyData>::Instance();
    // The position is set even without a properties instance, through GetOrDefault; the colour
    // then stays as it was.
    GetTransform().SetLocalPosition(QXGamePropertyData::GetOrDefault().m_IngameCellDecoShadowLocalPos);
    if (properties && m_ShadowSprite) {
        m_ShadowSprite->SetColor(properties->m_IngameCellDecoShadowColor);
    }
}
