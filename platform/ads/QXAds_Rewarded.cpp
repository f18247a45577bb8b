/*
 * Decides a rewarded show's result at its close, from a flag that the reward event sets and
 * BeforeShow resets, so an earlier reward does not count for a later show.
 */
#include "platform/ads/QXAds_Rewarded.h"

#include "platform/analytics/QXAnalytics.h"

#include <string>

void QXAds_Rewarded::OnAdCreated(QXLocalFullScreenAd::Events& on) {
    on.m_OnUserEarnedReward = [this] { m_Earned = true; };
    on.m_OnAdClosed = [this] { PostResult(m_Earned ? ResultType::Finished : ResultType::UserCanceld); };
    on.m_OnAdFailedToShow = [this](const std::string& message) {
        QXAnalytics::LogEvent("dev_AdsFailedToShow",
                              {{"Type", std::string(ToName(GetAdsType()))}, {"Text", message}});
        FailShow();
    };
}
