/*
 * Sets a sprite's height and its frame's position on every update from the values first seen, so
 * the changes do not build up. Without a sprite the frame is left alone too.
 */
#include "ui/screen/QXSpriteResizer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/root/QXUIRoot.h"
#include "ui/screen/QXScreenInset.h"

#include <cmath>

void QXSpriteResizer::Describe(eng::Fields& fields) {
    fields("m_OffsetTransform", m_OffsetTransform);
    fields("m_Sprite", m_Sprite);
    fields("m_AdjustIPhoneXPos", m_AdjustIPhoneXPos);
    fields("m_AdsBannerAdjustPos", m_AdsBannerAdjustPos);
    fields("m_IsTopPosScrollView", m_IsTopPosScrollView);
}

void QXSpriteResizer::Awake() {
    if (m_OffsetTransform) {
        m_BaseOffsetPosition = m_OffsetTransform->GetTransform().LocalPosition();
    }
}

void QXSpriteResizer::UpdateSize() {
    if (!m_Sprite) {
        return;
    }
    const int inset = QXScreenInset::Of(m_AdjustIPhoneXPos, m_AdsBannerAdjustPos);
    // Taken before the first SetHeight; a negative value means not yet taken.
    if (m_BaseSpriteHeight < 0) {
        m_BaseSpriteHeight = m_Sprite->Height();
    }
    const float gap = QXUIRoot::GetResolutionHeightGap();
    // A base of 600 with a gap of 280 and an inset of 160 gives 720, and the frame shifts by 80.
    m_Sprite->SetHeight(static_cast<int>(std::lround(static_cast<float>(m_BaseSpriteHeight) + gap)) - inset);
    if (m_OffsetTransform) {
        const float shift = static_cast<float>(inset) * 0.5f;
        glm::vec3 position = m_BaseOffsetPosition;
        position.y += m_IsTopPosScrollView ? -shift : shift;
        m_OffsetTransform->GetTransform().SetLocalPosition(position);
    }
}
