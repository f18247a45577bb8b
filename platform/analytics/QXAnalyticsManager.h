#pragma once

#include "engine/core/Ref.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/analytics/QXAnalytics_Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Holds the analytics services in the order they were added and fans every call
// out to them. Each service lives on its own object kept across scene loads.
class QXAnalyticsManager {
public:
    // The kinds that Initialize adds, in order.
    static const std::vector<QXAnalytics::AnalyticsType>& DefaultTypes();

    // A kind this build cannot make adds nothing and returns null.
    QXAnalytics_Object* AddAnalytics(QXAnalytics::AnalyticsType type, const QXAnalytics::Options& options);
    QXAnalytics_Object* AddAnalytics(std::string name, std::unique_ptr<QXAnalytics_Object> sink,
                                     const QXAnalytics::Options& options);
    void Release();

    void ForEach(const std::function<void(QXAnalytics_Object&)>& call) const;
    size_t Count() const { return m_List.size(); }

private:
    std::vector<eng::Ref<QXAnalytics_Object>> m_List;
};
