/*
 * Ties a widget to an anchor target, moves a companion object clear of the notch and banner, and
 * resizes background sprites, skipping references that are not set. The found target and the notch
 * background's first height are kept between calls, while notch, banner and content sizes are read
 * again each time, so repeated calls make the layout follow the screen.
 */
#include "ui/screen/QXUIWidgetAnchorController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "platform/system/QXSystemInfo.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/root/QXUIRoot.h"
#include "ui/screen/QXSafeRect.h"

#include <algorithm>

void QXUIWidgetAnchorController::Describe(eng::Fields& fields) {
    fields("m_Widget", m_Widget);
    fields("m_AnchorDirectionType", m_AnchorDirectionType);
    fields("m_FindTargetType", m_FindTargetType);
    fields("m_AdjustIPhoneXPos", m_AdjustIPhoneXPos);
    fields("m_IsBottomAnchor", m_IsBottomAnchor);
    fields("m_NotchMulFactor", m_NotchMulFactor);
    fields("m_AdsBannerAdjustPos", m_AdsBannerAdjustPos);
    fields("m_AdjustTargetObject", m_AdjustTargetObject);
    fields("m_BGSpriteForNotch", m_BGSpriteForNotch);
    fields("m_BGSpriteForWide", m_BGSpriteForWide);
    fields("m_BGSpriteForScale", m_BGSpriteForScale);
}

void QXUIWidgetAnchorController::UpdateWidgetAnchor() {
    UpdateAnchor();
    UpdateAdjustTarget();
    UpdateBackgrounds();
}

// Searches the parents and keeps the hit; a failed search is tried again on the next call. The
// Root type alone falls back on the single UI root, for widgets that sit outside a toolkit root.
eng::Object* QXUIWidgetAnchorController::FindTarget() {
    if (m_AnchorTarget) {
        return m_AnchorTarget.Get();
    }
    eng::Component* found = nullptr;
    switch (m_FindTargetType) {
    case AnchorFindTargetType::Root:
        found = GetComponentInParent<tk::Root>();
        if (found == nullptr && QXUIRoot::Get() != nullptr) {
            found = QXUIRoot::Get()->UIRoot();
        }
        break;
    case AnchorFindTargetType::Panel:
        found = GetComponentInParent<tk::Panel>();
        break;
    case AnchorFindTargetType::Widget:
        found = GetComponentInParent<tk::Widget>();
        break;
    default:
        break;
    }
    if (found != nullptr) {
        m_AnchorTarget = eng::Ref<eng::Object>(&found->GetObject());
    }
    return m_AnchorTarget.Get();
}

void QXUIWidgetAnchorController::UpdateAnchor() {
    if (!m_Widget) {
        return;
    }
    eng::Object* target = FindTarget();
    // The target may still be null here and is passed on as it is.
    if (m_AnchorDirectionType == AnchorDirectionType::All) {
        m_Widget->SetAnchor(target);
    } else {
        m_Widget->SetAnchorColumn(target);
    }
}

// The banner covers the screen bottom, so a top anchor gets 0.
int QXUIWidgetAnchorController::BottomBannerOffset() const {
    return m_AdsBannerAdjustPos && m_IsBottomAnchor ? QXSafeRect::BannerOffset : 0;
}

void QXUIWidgetAnchorController::UpdateAdjustTarget() const {
    if (!m_AdjustTargetObject) {
        return;
    }
    const int sum = (m_AdjustIPhoneXPos ? QXSafeRect::GetNotchOffset() : 0) + BottomBannerOffset();
    const float move = m_NotchMulFactor * static_cast<float>(sum);
    // Replaces the whole local position, with x and z set to 0, and does not add to an authored
    // one. A notch of 60 and a banner of 100 at factor 1 lift a bottom anchor by 160 and lower a
    // top one by 60.
    m_AdjustTargetObject->GetTransform().SetLocalPosition(
        glm::vec3(0.0f, m_IsBottomAnchor ? move : -move, 0.0f));
}

void QXUIWidgetAnchorController::UpdateBackgrounds() {
    const int notch = QXSafeRect::GetNotchOffset();
    if (tk::Sprite* bg = m_BGSpriteForNotch.Get(); bg != nullptr) {
        // The first height is recorded so that the additions below do not pile up.
        if (m_NotchBGBaseHeight < 0) {
            m_NotchBGBaseHeight = bg->Height();
        }
        bg->SetHeight(m_NotchBGBaseHeight + notch + BottomBannerOffset());
    }
    if (tk::Sprite* bg = m_BGSpriteForWide.Get(); bg != nullptr) {
        bg->SetWidth(QXSafeRect::GetContentWidth());
    }
    if (tk::Sprite* bg = m_BGSpriteForScale.Get(); bg != nullptr) {
        const float x = std::max(1.0f, static_cast<float>(QXSafeRect::GetContentWidth()) /
                                           static_cast<float>(QXSystemInfo::GetReferenceWidth()));
        const float height = static_cast<float>(bg->Height());
        // A height of 1280 with a notch of 64 gives 1.05; the height test guards the division.
        const float y =
            notch > 0 && height > 0.0f ? std::max(1.0f, (height + static_cast<float>(notch)) / height) : 1.0f;
        eng::Transform& t = bg->GetTransform();
        t.SetLocalScale(glm::vec3(x, y, t.LocalScale().z));
    }
}
