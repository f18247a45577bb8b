/*
 * Forwards analytics calls to the sinks held by a single manager. Initialize creates that manager
 * and adds the default kinds, ForEachSink passes a call on while the manager exists, and Release
 * destroys the sinks before the manager is cleared. Callers therefore need no check of their own
 * for whether analytics is running.
 */
#include "platform/analytics/QXAnalytics.h"

#include "app/single/SGT.h"
#include "platform/analytics/QXAnalyticsManager.h"
#include "platform/system/QXSystemInfo.h"

namespace {

using Manager = Module::SGT<QXAnalyticsManager>;

// The callback runs before this returns, which is why the lambdas below can capture their
// arguments by reference.
void ForEachSink(const std::function<void(QXAnalytics_Object&)>& call) {
    if (const QXAnalyticsManager* manager = Manager::Instance(); manager != nullptr) {
        manager->ForEach(call);
    }
}

} // namespace

void QXAnalytics::Initialize(const Options& options) {
    // With a manager already there, a second call does nothing and its options are ignored; new
    // options take effect only after Release.
    if (Manager::Instance() != nullptr) {
        return;
    }
    QXAnalyticsManager* manager = Manager::Create();
    for (const AnalyticsType type : QXAnalyticsManager::DefaultTypes()) {
        manager->AddAnalytics(type, options);
    }
}

void QXAnalytics::Release() {
    // The sinks live on engine objects of their own, so they are destroyed through the manager
    // while it can still reach them.
    if (QXAnalyticsManager* manager = Manager::Instance(); manager != nullptr) {
        manager->Release();
    }
    Manager::Clear();
}

void QXAnalytics::LogEvent(std::string_view name, const Params& params) {
    ForEachSink([&](QXAnalytics_Object& sink) { sink.LogEvent(name, params); });
}

void QXAnalytics::LogEventWithVersion(std::string_view name) {
    LogEvent(name, {{"Version", QXSystemInfo::GetApplicationVersion()}});
}

void QXAnalytics::SetUserID(std::string_view userId) {
    ForEachSink([&](QXAnalytics_Object& sink) { sink.InitializeUser(userId); });
}

void QXAnalytics::SetProperty(std::string_view name, std::string_view value) {
    ForEachSink([&](QXAnalytics_Object& sink) { sink.SetProperty(name, value); });
}

void QXAnalytics::SetCustomKey(std::string_view key, std::string_view value) {
    ForEachSink([&](QXAnalytics_Object& sink) { sink.SetCustomKey(key, value); });
}

void QXAnalytics::SetAge(int32_t age) {
    ForEachSink([&](QXAnalytics_Object& sink) { sink.SetAge(age); });
}

void QXAnalytics::SetGender(int32_t gender) {
    ForEachSink([&](QXAnalytics_Object& sink) { sink.SetGender(gender); });
}

void QXAnalytics::LogPayment(std::string_view title, std::string_view productId, int32_t quantity,
                             double price, std::string_view currency, std::string_view transactionId,
                             const Params& params) {
    ForEachSink([&](QXAnalytics_Object& sink) {
        sink.LogPayment(title, productId, quantity, price, currency, transactionId, params);
    });
}
