/*
 * Fits a recycling list to the screen by recomputing the grid position, the panel's clip height
 * and the frame offset on every update. Awake records the designed values before Start runs the
 * first update, and later results are built from those records, so repeated updates do not add up.
 * Nothing moves without a scroll view reference.
 */
#include "ui/screen/QXReuseScrollViewResizer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "ui/reuse/UIReuseGrid.h"
#include "ui/reuse/UIReuseScrollView.h"
#include "ui/root/QXUIRoot.h"
#include "ui/screen/QXSafeRect.h"

void QXReuseScrollViewResizer::Describe(eng::Fields& fields) {
    fields("m_AdjustIphoneXPosMulFactor", m_AdjustIphoneXPosMulFactor);
    fields("m_AdjustIphoneXRegionHeightMulFactor", m_AdjustIphoneXRegionHeightMulFactor);
    fields("m_OffsetTransform", m_OffsetTransform);
    fields("m_ReuseGrid", m_ReuseGrid);
    fields("m_ReuseScrollPanel", m_ReuseScrollPanel);
    fields("m_ReuseScrollView", m_ReuseScrollView);
    fields("m_AdjustIPhoneXPos", m_AdjustIPhoneXPos);
    fields("m_AdsBannerAdjustPos", m_AdsBannerAdjustPos);
    fields("m_IsTopPosScrollView", m_IsTopPosScrollView);
}

void QXReuseScrollViewResizer::Awake() {
    if (!m_OffsetTransform) {
        return;
    }
    m_BaseOffsetPosition = m_OffsetTransform->GetTransform().LocalPosition();
    if (m_ReuseGrid) {
        m_BaseGridPosition = m_ReuseGrid->GetTransform().LocalPosition();
    }
    if (m_ReuseScrollPanel) {
        m_BaseClipHeight = m_ReuseScrollPanel->BaseClipRegion().w;
    }
}

void QXReuseScrollViewResizer::UpdateScrollviewRegion() {
    if (!m_ReuseScrollView) {
        return;
    }
    const float notch = m_AdjustIPhoneXPos ? static_cast<float>(QXSafeRect::GetNotchOffset()) : 0.0f;
    const float banner = static_cast<float>(QXSafeRect::BannerOffset);
    float regionInset = 0.0f;
    // The factor scales the notch alone; the banner is taken in full, and not at all when the
    // notch adjustment is off.
    if (m_AdjustIPhoneXPos) {
        regionInset = notch * m_AdjustIphoneXRegionHeightMulFactor + (m_AdsBannerAdjustPos ? banner : 0.0f);
    }
    // With a gap of 280, a notch of 60, a banner of 100 and a factor of 1, the inset is 160 and
    // extra is 120: the clip grows by 120 and the grid rises by 60.
    const float extra = QXUIRoot::GetResolutionHeightGap() - regionInset;
    if (m_ReuseGrid) {
        m_ReuseGrid->GetTransform().SetLocalPosition(m_BaseGridPosition +
                                                     glm::vec3(0.0f, extra * 0.5f, 0.0f));
    }
    if (m_ReuseScrollPanel) {
        glm::vec4 region = m_ReuseScrollPanel->BaseClipRegion();
        region.w = m_BaseClipHeight + extra;
        m_ReuseScrollPanel->SetBaseClipRegion(region);
    }
    if (m_OffsetTransform) {
        glm::vec3 position = m_BaseOffsetPosition;
        const float shift = notch * 0.5f * m_AdjustIphoneXPosMulFactor;
        position.y += m_IsTopPosScrollView ? -shift : shift;
        // The banner lifts the frame by half its height, whatever the notch flag says.
        if (m_AdsBannerAdjustPos) {
            position.y += banner * 0.5f;
        }
        m_OffsetTransform->GetTransform().SetLocalPosition(position);
    }
}
