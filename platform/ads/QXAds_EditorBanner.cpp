/*
 * Stands in for a banner with a sprite from a template and reserves its height in the safe
 * rectangle. A load marks the banner loaded and shows it; showing makes the instance on first use
 * and takes over the sprite named by the clone's own component. Layout then runs at once and again
 * on later updates, but does its work only while the instance is active and the screen size
 * differs from the recorded one.
 */
#include "platform/ads/QXAds_EditorBanner.h"

#include "app/resources/QXResources.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/core/Root.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/screen/QXSafeRect.h"

void QXAds_EditorBanner::Describe(eng::Fields& fields) {
    fields("m_WidthSprite", m_WidthSprite);
}

void QXAds_EditorBanner::RequestLoad() {
    m_Loaded = true;
    ShowNow();
}

void QXAds_EditorBanner::ShowNow() {
    if (!m_Instance) {
        if (const auto source = QXResources::Load<eng::ObjectTemplate>(TemplatePath)) {
            eng::Object* clone = eng::Instantiate(*source);
            Module::Utils::QXTransform::AttachChild(&GetTransform(), &clone->GetTransform());
            m_Instance = eng::Ref<eng::Object>(clone);
            if (const auto* holder = clone->GetComponent<QXAds_EditorBanner>()) {
                m_WidthSprite = holder->m_WidthSprite;
            }
        }
    }
    if (m_Instance) {
        // Activation has to come before Layout, which returns early for an inactive instance.
        m_Instance->SetActive(true);
    }
    Layout();
}

void QXAds_EditorBanner::OnHide() {
    if (m_Instance) {
        m_Instance->SetActive(false);
    }
    QXSafeRect::SetBannerHeight(0.0f);
    // Shown again on the same screen, the banner reports its height anew.
    m_ScreenWidth = 0;
    m_ScreenHeight = 0;
}

void QXAds_EditorBanner::Layout() {
    if (!m_Instance || !m_Instance->ActiveInHierarchy() ||
        (eng::Screen::Width() == m_ScreenWidth && eng::Screen::Height() == m_ScreenHeight)) {
        return;
    }
    m_ScreenWidth = eng::Screen::Width();
    m_ScreenHeight = eng::Screen::Height();
    const int contentHeight = QXSafeRect::GetContentHeight();
    // Content units become pixels by the ratio of the two heights: on a screen 1920 pixels high
    // with a content height of 1280, 87 units give 1920 / 1280 * 87 = 130.5. The casts keep the
    // fraction that integer division would drop.
    QXSafeRect::SetBannerHeight(static_cast<float>(eng::Screen::Height()) /
                                static_cast<float>(contentHeight) * static_cast<float>(BannerContentHeight));
    if (tk::Sprite* sprite = m_WidthSprite.Get(); sprite != nullptr) {
        sprite->SetDimensions(QXSafeRect::GetContentWidth(), QXSafeRect::BannerOffset);
        // The screen's bottom edge moves with its shape.
        if (const tk::Root* root = sprite->GetComponentInParent<tk::Root>(); root != nullptr) {
            // Half of the root's active height downwards: a height of 1280 gives y = -640.
            sprite->GetTransform().SetLocalPosition(
                {0.0f, -static_cast<float>(root->ActiveHeight()) * 0.5f, 0.0f});
        }
    }
}
