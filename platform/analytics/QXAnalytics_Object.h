/*
 * Base class for one analytics service, which is told apart by the AnalyticsType fixed at
 * construction. The calls that set up the service, describe the user and log events or payments
 * are pure virtual, so a service cannot be created until it answers each of them.
 */
#pragma once

#include "engine/core/Component.h"
#include "platform/analytics/QXAnalytics.h"

#include <cstdint>
#include <string_view>

// One analytics service. The manager hands every call to each of these in turn.
class QXAnalytics_Object : public eng::Component {
public:
    explicit QXAnalytics_Object(QXAnalytics::AnalyticsType type) : m_AnalyticsType(type) {}

    QXAnalytics::AnalyticsType AnalyticsType() const { return m_AnalyticsType; }

    virtual void Initialize(const QXAnalytics::Options& options) = 0;
    virtual void InitializeUser(std::string_view userId) = 0;
    virtual void SetAge(int32_t age) = 0;
    virtual void SetGender(int32_t gender) = 0;
    virtual void LogEvent(std::string_view name, const QXAnalytics::Params& params) = 0;
    // SetCustomKey and SetProperty have empty bodies, so a service without custom keys or
    // properties simply leaves them alone.
    virtual void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void LogPayment(std::string_view title, std::string_view productId, int32_t quantity,
                            double price, std::string_view currency, std::string_view transactionId,
                            const QXAnalytics::Params& params) = 0;
    virtual void SetProperty(std::string_view /*name*/, std::string_view /*value*/) {}

private:
    QXAnalytics::AnalyticsType m_AnalyticsType;
};
