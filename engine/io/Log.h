#pragma once

#include <functional>
#include <string_view>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, MaxCount = 3 };

// One sink for every log line of the program. Tests swap the sink to read what
// was reported; the default writes to stderr.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns the previous sink so a test can put it back.
    static Sink SetSink(Sink sink);
};

} // namespace eng
