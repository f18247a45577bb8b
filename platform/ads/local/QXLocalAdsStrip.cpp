/*
 * Places a banner along the bottom edge of the root, measuring positions from the root's centre.
 * Open sets the height, picture and badge and lays out at once. Layout then runs again on each
 * update from the stored height, so a new screen size needs no further call to Open.
 */
#include "platform/ads/local/QXLocalAdsStrip.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "platform/ads/local/QXLocalAdsClient.h"
#include "toolkit/core/Root.h"
#include "toolkit/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

void QXLocalAdsStrip::Describe(eng::Fields& fields) {
    fields("m_Root", m_Root);
    fields("m_Strip", m_Strip);
    fields("m_Picture", m_Picture);
    fields("m_TestBadge", m_TestBadge);
}

void QXLocalAdsStrip::Open(const std::string& unitId, int height) {
    m_Height = height;
    if (m_Picture) {
        m_Picture->SetSpriteName(QXLocalAdsClient::PictureOf(unitId));
    }
    if (m_TestBadge) {
        m_TestBadge->SetActive(QXLocalAdsClient::IsTestUnit(unitId));
    }
    GetObject().SetActive(true);
    Layout();
}

void QXLocalAdsStrip::Layout() {
    if (!m_Root) {
        return;
    }
    const float width = m_Root->ActiveWidth();
    // Density units become screen pixels first and then root units, in which the sprites are
    // sized.
    const float height = QXLocalAdsClient::ToPixels(m_Height) * m_Root->PixelSizeAdjustment();
    const float bottom = -static_cast<float>(m_Root->ActiveHeight()) * 0.5f;
    for (tk::Sprite* sprite : {m_Strip.Get(), m_Picture.Get()}) {
        if (sprite == nullptr) {
            continue;
        }
        const bool strip = sprite == m_Strip.Get();
        // The picture's width follows from the height, capped at the root's width: height 100
        // gives 640, but 600 on a root 600 wide.
        const float w = strip ? width : std::min(width, height * PictureAspect);
        sprite->SetDimensions(static_cast<int>(std::ceil(w)), static_cast<int>(std::round(height)));
        sprite->GetTransform().SetLocalPosition({0.0f, bottom, 0.0f});
    }
    if (m_TestBadge) {
        m_TestBadge->GetTransform().SetLocalPosition({-width * 0.5f, bottom + height, 0.0f});
    }
}
