/*
 * Runs one timed show at a time. Open stores the length and the callback and activates the object,
 * Update counts down and ends the show at zero, and Finish or Cancel deactivates it. Finish
 * answers through the callback while Cancel drops it, so a show gives at most one answer.
 */
#include "platform/ads/local/QXLocalAdsScreen.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "platform/ads/local/QXLocalAdsClient.h"
#include "toolkit/widgets/Sprite.h"

#include <algorithm>
#include <utility>

void QXLocalAdsScreen::Describe(eng::Fields& fields) {
    fields("m_Picture", m_Picture);
    fields("m_TimeBar", m_TimeBar);
    fields("m_TestBadge", m_TestBadge);
    fields.Method("OnClickClose", [this] { OnClickClose(); });
}

int QXLocalAdsScreen::Open(const std::string& unitId, float seconds, Closed closed) {
    m_Seconds = std::max(seconds, 0.0f);
    m_Left = m_Seconds;
    m_Closed = std::move(closed);
    if (m_Picture) {
        m_Picture->SetSpriteName(QXLocalAdsClient::PictureOf(unitId));
    }
    if (m_TestBadge) {
        m_TestBadge->SetActive(QXLocalAdsClient::IsTestUnit(unitId));
    }
    if (m_TimeBar) {
        m_TimeBar->SetFillAmount(1.0f);
    }
    GetObject().SetActive(true);
    return ++m_Show;
}

bool QXLocalAdsScreen::IsOpen() const {
    return GetObject().ActiveSelf();
}

void QXLocalAdsScreen::Cancel(int show) {
    // A number from an earlier show is ignored, so an ad that cancels show 1 cannot close show 2
    // opened since.
    if (show == m_Show && IsOpen()) {
        m_Closed = nullptr;
        GetObject().SetActive(false);
    }
}

void QXLocalAdsScreen::Update() {
    m_Left -= static_cast<float>(eng::Time::UnscaledDeltaTime());
    if (m_TimeBar) {
        m_TimeBar->SetFillAmount(m_Seconds > 0.0f ? std::max(m_Left, 0.0f) / m_Seconds : 0.0f);
    }
    if (m_Left <= 0.0f) {
        Finish(true);
    }
}

void QXLocalAdsScreen::Finish(bool watched) {
    if (!IsOpen()) {
        return;
    }
    GetObject().SetActive(false);
    // The callback is moved out before it runs, with the screen already inactive, so it can open
    // the next show without losing that show's callback.
    if (Closed closed = std::exchange(m_Closed, nullptr)) {
        closed(watched);
    }
}
