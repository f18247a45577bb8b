#pragma once

#include "app/single/SGT.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/analytics/QXAnalyticsManager.h"
#include "platform/analytics/QXAnalytics_Object.h"

#include <memory>
#include <string>
#include <vector>

// An analytics kind that keeps every call in a list the test reads. A call is its
// name, its first text argument and its parameters.
struct RecordedCall {
    std::string m_Call;
    std::string m_Name;
    QXAnalytics::Params m_Params;
    bool operator==(const RecordedCall&) const = default;
};

// The names of the logged events among the calls, in order.
inline std::vector<std::string> LoggedEventNames(const std::vector<RecordedCall>& calls) {
    std::vector<std::string> names;
    for (const RecordedCall& call : calls) {
        if (call.m_Call == "LogEvent") {
            names.push_back(call.m_Name);
        }
    }
    return names;
}

class RecordingAnalytics : public QXAnalytics_Object {
public:
    explicit RecordingAnalytics(std::vector<RecordedCall>* calls)
        : QXAnalytics_Object(QXAnalytics::AnalyticsType::MaxCount), m_Calls(calls) {}

    // Makes the manager with this kind as its only service (no file is written).
    static void Install(std::vector<RecordedCall>* calls) {
        QXAnalytics::Release();
        Module::SGT<QXAnalyticsManager>::Create()->AddAnalytics(
            "Recording", std::make_unique<RecordingAnalytics>(calls), {});
    }

    void Initialize(const QXAnalytics::Options&) override {}
    void InitializeUser(std::string_view userId) override { Note("InitializeUser", userId); }
    void SetAge(int32_t age) override { Note("SetAge", std::to_string(age)); }
    void SetGender(int32_t gender) override { Note("SetGender", std::to_string(gender)); }
    void LogEvent(std::string_view name, const QXAnalytics::Params& params) override {
        Note("LogEvent", name, params);
    }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        Note("SetCustomKey", key, {{std::string(key), std::string(value)}});
    }
    void LogPayment(std::string_view, std::string_view productId, int32_t, double, std::string_view,
                    std::string_view, const QXAnalytics::Params& params) override {
        Note("LogPayment", productId, params);
    }
    void SetProperty(std::string_view name, std::string_view value) override {
        Note("SetProperty", name, {{std::string(name), std::string(value)}});
    }

private:
    void Note(std::string call, std::string_view name, const QXAnalytics::Params& params = {}) {
        m_Calls->push_back({std::move(call), std::string(name), params});
    }
    std::vector<RecordedCall>* m_Calls;
};
