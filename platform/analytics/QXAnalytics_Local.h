/*
 * Declares the sink that QXAnalyticsManager creates for the Local type. The overrides that record
 * a call build a JSON object and pass it to the private Append, the one place that touches the
 * file.
 */
#pragma once

#include "platform/analytics/QXAnalytics_Object.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

// Writes every call as one JSON line to a file in the persistent data directory,
// so that analytics never leaves the machine.
class QXAnalytics_Local : public QXAnalytics_Object {
public:
    QXAnalytics_Local() : QXAnalytics_Object(QXAnalytics::AnalyticsType::Local) {}

    // Static, so the location can be asked for without a sink.
    static std::filesystem::path LogFilePath();

    void Initialize(const QXAnalytics::Options& options) override;
    void InitializeUser(std::string_view userId) override;
    void SetAge(int32_t age) override;
    void SetGender(int32_t gender) override;
    void LogEvent(std::string_view name, const QXAnalytics::Params& params) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void LogPayment(std::string_view title, std::string_view productId, int32_t quantity, double price,
                    std::string_view currency, std::string_view transactionId,
                    const QXAnalytics::Params& params) override;
    void SetProperty(std::string_view name, std::string_view value) override;

private:
    // Reports a failed write only in the engine's log; the caller gets no result to check.
    void Append(const nlohmann::ordered_json& call);

    // Set at the first failed write and not cleared, though later calls still try to write.
    bool m_WriteFailureReported = false;
};
