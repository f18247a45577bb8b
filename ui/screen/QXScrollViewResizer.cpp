/*
 * Recomputes a scroll view's clip height and its frame's position on every update from recorded
 * designed values, so repeated updates do not accumulate. The position is recorded in Awake, ahead
 * of the first update in Start; the clip height is recorded by the first update that finds a
 * panel.
 */
#include "ui/screen/QXScrollViewResizer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/layout/ScrollView.h"
#include "ui/root/QXUIRoot.h"
#include "ui/screen/QXScreenInset.h"

void QXScrollViewResizer::Describe(eng::Fields& fields) {
    fields("m_AdjustIphoneXPosMulFactor", m_AdjustIphoneXPosMulFactor);
    fields("m_AdjustIphoneXRegionHeightMulFactor", m_AdjustIphoneXRegionHeightMulFactor);
    fields("m_OffsetTransform", m_OffsetTransform);
    fields("m_ScrollView", m_ScrollView);
    fields("m_AdjustIPhoneXPos", m_AdjustIPhoneXPos);
    fields("m_AdsBannerAdjustPos", m_AdsBannerAdjustPos);
    fields("m_IsTopPosScrollView", m_IsTopPosScrollView);
}

void QXScrollViewResizer::Awake() {
    if (m_OffsetTransform) {
        m_BaseOffsetPosition = m_OffsetTransform->GetTransform().LocalPosition();
    }
}

void QXScrollViewResizer::UpdateScrollviewRegion() {
    const float inset = static_cast<float>(QXScreenInset::Of(m_AdjustIPhoneXPos, m_AdsBannerAdjustPos));
    if (tk::Panel* panel = m_ScrollView ? m_ScrollView->GetPanel() : nullptr; panel != nullptr) {
        glm::vec4 region = panel->BaseClipRegion();
        // A negative value marks a height not yet recorded; it must be read before the write below
        // changes it.
        if (m_BaseClipHeight < 0.0f) {
            m_BaseClipHeight = region.w;
        }
        // Base 800, gap 280, inset 160 and factor 1 give 920.
        region.w = m_BaseClipHeight + QXUIRoot::GetResolutionHeightGap() -
                   inset * m_AdjustIphoneXRegionHeightMulFactor;
        panel->SetBaseClipRegion(region);
    }
    if (m_OffsetTransform) {
        // The same inset of 160 shifts the frame by 80, down for a top view and up otherwise.
        const float shift = inset * 0.5f * m_AdjustIphoneXPosMulFactor;
        glm::vec3 position = m_BaseOffsetPosition;
        position.y += m_IsTopPosScrollView ? -shift : shift;
        m_OffsetTransform->GetTransform().SetLocalPosition(position);
    }
}
