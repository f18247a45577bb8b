#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one door every analytics call goes through. Until Initialize has made the
// manager, and again after Release, every call is dropped without error.
class QXAnalytics {
public:
    // Flurry and Firebase need the phone's clients; Local keeps every call on this
    // machine, in the persistent data directory.
    enum class AnalyticsType { Flurry = 0, Firebase = 1, Local = 2, MaxCount = 3 };

    // Parameters in the order the event lists them.
    using Params = std::vector<std::pair<std::string, std::string>>;
    using Options = std::map<std::string, std::string>;

    static void Initialize(const Options& options = {});
    static void Release();
    static void NotifyIntroStart() {}

    static void LogEvent(std::string_view name, const Params& params);
    static void LogEventWithVersion(std::string_view name);
    static void SetUserID(std::string_view userId);
    static void SetProperty(std::string_view name, std::string_view value);
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void SetAge(int32_t age);
    static void SetGender(int32_t gender);
    static void LogPayment(std::string_view title, std::string_view productId, int32_t quantity, double price,
                           std::string_view currency, std::string_view transactionId, const Params& params);
};
