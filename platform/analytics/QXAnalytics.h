#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The facade every analytics event goes through. Until the analytics service is
// created it drops the events.
class QXAnalytics {
public:
    // Parameters in the order the event lists them.
    using Params = std::vector<std::pair<std::string, std::string>>;
    using Recorder = std::function<void(const std::string& name, const Params& params)>;

    static void LogEvent(std::string_view name, const Params& params);

    // The service that receives the events; empty when there is none.
    static void SetRecorder(Recorder recorder);
};
